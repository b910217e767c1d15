/*
 * Runs the path agents once per frame: it makes waiting plans within a work budget, walks each
 * agent that may move along its path, and then tells those that arrived. Agents sit in a dense
 * array and know their own slot. During movement, pushes between agents are computed from
 * positions captured at the start of the step, with a sorted cell list to find neighbours. Serial
 * numbers tie requests and arrivals to the destination they were made for, so outdated ones are
 * dropped.
 */
#include "platform/path/PathAgentSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/path/PathAgent.h"

namespace vt {

namespace {
// Neighbour cell keys stay below this by growing the cell size.
constexpr long long kMaxNeighbourCells = 1LL << 30;

// Gives the signed turn in degrees, within -180 to 180, for angles of any size. From 350 to 10 the
// difference is -340, which becomes +20, so the agent turns through 0 instead of the long way
// back.
float shortestTurn(float from, float to) {
  float delta = std::fmod(to - from, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  if (delta < -180.0f) delta += 360.0f;
  return delta;
}
}  // namespace

void PathAgentSystem::setGrid(PathGrid grid) { grid_ = std::move(grid); }

const PathGrid& PathAgentSystem::grid() {
  if (!grid_) grid_.emplace();
  return *grid_;
}

void PathAgentSystem::add(PathAgent& agent) {
  if (agent.slot_ >= 0) return;
  agent.slot_ = static_cast<int32_t>(agents_.size());
  agents_.push_back(&agent);
}

// The last agent fills the freed slot, so removal takes constant time but changes the order of
// agents_. The agent's own slot is cleared at the end because it may itself be the last one, whose
// slot was just written.
void PathAgentSystem::remove(PathAgent& agent) {
  if (agent.slot_ < 0) return;
  size_t slot = static_cast<size_t>(agent.slot_);
  PathAgent* last = agents_.back();
  agents_[slot] = last;
  last->slot_ = static_cast<int32_t>(slot);
  agents_.pop_back();
  agent.slot_ = -1;
}

void PathAgentSystem::request(PathAgent& agent) {
  agent.planPending_ = true;
  // The serial is stored with the request so that planWaiting() can recognise one made for an
  // earlier destination.
  requests_.push_back({&agent, agent.destinationSerial_});
}

int PathAgentSystem::plan(PathAgent& agent) {
  Vec2 from = agent.transform().position().xy();
  Vec2 to = agent.destination_.xy();
  GridPathFinder::Result result = finder_.plan(grid(), from, to, planned_);
  agent.path_.clear();
  if (result.found && planned_.size() >= 2) {
    // The first point is where the agent stands.
    agent.path_.assign(planned_.begin() + 1, planned_.end());
  } else {
    // No walkable cell near the start: head straight for the destination.
    agent.path_.push_back(to);
  }
  agent.nextWaypoint_ = 0;
  agent.planPending_ = false;
  agent.reached_ = false;
  plansLastFrame_ += 1;
  // Counting at least 1 makes even a plan that needed no search use up some of the budget.
  return std::max(1, result.work);
}

void PathAgentSystem::planWaiting() {
  int work = 0;
  bool planned = false;
  // The budget is checked before a plan, not during it: with 59999 spent, one more full search
  // still runs. Until one plan is made the budget is ignored, and dropped requests cost nothing.
  while (!requests_.empty() && (!planned || work < kSearchBudget)) {
    Request next = requests_.front();
    requests_.pop_front();
    PathAgent* agent = next.agent.get();
    if (!agent || !agent->planPending_ || agent->destinationSerial_ != next.serial) continue;
    // An agent that is off keeps its pending flag and asks again when it comes back on.
    if (agent->slot_ < 0) continue;
    work += plan(*agent);
    planned = true;
  }
}

void PathAgentSystem::buildNeighbourGrid() {
  size_t count = agents_.size();
  float widest = 0.0f;
  // Needs at least one agent; move() calls this only after finding one that can walk.
  Vec2 lo{positions_[0]};
  Vec2 hi{positions_[0]};
  for (size_t i = 0; i < count; ++i) {
    widest = std::max(widest, agents_[i]->radius);
    lo.x = std::min(lo.x, positions_[i].x);
    lo.y = std::min(lo.y, positions_[i].y);
    hi.x = std::max(hi.x, positions_[i].x);
    hi.y = std::max(hi.y, positions_[i].y);
  }
  // A pair closer than the sum of two radii then lies in neighbouring cells.
  neighbourCell_ = std::max(0.25f, 2.0f * widest);
  for (;;) {
    neighbourColumns_ = static_cast<int>((hi.x - lo.x) / neighbourCell_) + 1;
    neighbourRows_ = static_cast<int>((hi.y - lo.y) / neighbourCell_) + 1;
    // Multiplied as long long because the product of two int counts could overflow. Doubling the
    // cell size keeps the keys within int32_t, and larger cells still cover the reach of each
    // pair.
    if (static_cast<long long>(neighbourColumns_) * neighbourRows_ < kMaxNeighbourCells) break;
    neighbourCell_ *= 2.0f;
  }
  neighbourMin_ = lo;
  // Agents sorted by cell: the cells of one row of a 3 x 3 block are one run of keys.
  cellKeys_.resize(count);
  for (size_t i = 0; i < count; ++i) {
    int cx = std::clamp(static_cast<int>((positions_[i].x - lo.x) / neighbourCell_), 0,
                        neighbourColumns_ - 1);
    int cy = std::clamp(static_cast<int>((positions_[i].y - lo.y) / neighbourCell_), 0,
                        neighbourRows_ - 1);
    cellKeys_[i] = {cy * neighbourColumns_ + cx, static_cast<int32_t>(i)};
  }
  std::sort(cellKeys_.begin(), cellKeys_.end());
}

// Adds up the pushes away from overlapping agents in the 3 x 3 block of cells around this one,
// scaled down to at most `limit`. It reads only the captured positions, so the result does not
// depend on which agents have already moved this frame.
Vec2 PathAgentSystem::separation(size_t index, float limit) const {
  const PathAgent& self = *agents_[index];
  Vec2 at = positions_[index];
  float yieldSelf = 1.0f - std::clamp(self.avoidancePriority, 0.0f, 1.0f);
  int cx = std::clamp(static_cast<int>((at.x - neighbourMin_.x) / neighbourCell_), 0,
                      neighbourColumns_ - 1);
  int cy = std::clamp(static_cast<int>((at.y - neighbourMin_.y) / neighbourCell_), 0,
                      neighbourRows_ - 1);
  Vec2 push{};
  for (int y = std::max(0, cy - 1); y <= std::min(neighbourRows_ - 1, cy + 1); ++y) {
    int first = y * neighbourColumns_ + std::max(0, cx - 1);
    int last = y * neighbourColumns_ + std::min(neighbourColumns_ - 1, cx + 1);
    // Index -1 sorts before any real agent, so the search lands on the first entry with a key of
    // at least `first`. With 10 columns, cx = 4 and y = 2, the run covers keys 23 to 25.
    auto it = std::lower_bound(cellKeys_.begin(), cellKeys_.end(),
                               std::pair<int32_t, int32_t>{first, -1});
    for (; it != cellKeys_.end() && it->first <= last; ++it) {
      size_t other = static_cast<size_t>(it->second);
      if (other == index) continue;
      const PathAgent& near = *agents_[other];
      float reach = self.radius + near.radius;
      Vec2 away = at - positions_[other];
      float d2 = away.squaredLength();
      if (d2 >= reach * reach) continue;
      float yieldOther = 1.0f - std::clamp(near.avoidancePriority, 0.0f, 1.0f);
      // The higher priority yields less: 0.5 against 0.5 gives each half, 1 against 0.5 gives 0
      // and 1. Two agents at priority 1 would divide by zero, so they share equally.
      float share = yieldSelf + yieldOther > 0.0f ? yieldSelf / (yieldSelf + yieldOther) : 0.5f;
      if (share <= 0.0f) continue;
      float d = std::sqrt(d2);
      Vec2 direction;
      if (d > 1e-5f) {
        direction = away / d;
      } else {
        // Agents on the same spot part along a direction fixed by their order.
        float angle = static_cast<float>(std::min(index, other)) * 2.3999632f;
        // Both agents take the angle from the lower index and opposite signs, so they move apart
        // and not side by side in the same direction.
        direction = Vec2{std::cos(angle), std::sin(angle)} * (index < other ? 1.0f : -1.0f);
      }
      // With a reach of 0.3, a distance of 0.2 and a share of 0.5, each agent is pushed 0.05,
      // which together closes the overlap of 0.1.
      push += direction * ((reach - d) * share);
    }
  }
  float length = push.length();
  if (length > limit && length > 0.0f) push = push * (limit / length);
  return push;
}

// Works in two passes: the first captures all positions and spots agents moved from outside, the
// second walks them. An agent found displaced gets a pending plan and so stands still in the
// second pass; its request waits for planWaiting() in a later frame.
void PathAgentSystem::move(float deltaTime) {
  size_t count = agents_.size();
  positions_.resize(count);
  bool anyMoving = false;
  for (size_t i = 0; i < count; ++i) {
    PathAgent& agent = *agents_[i];
    positions_[i] = agent.transform().position().xy();
    if (agent.hasLastPosition_ && agent.hasDestination_ && !agent.reached_ && !agent.planPending_ &&
        (positions_[i] - agent.lastPosition_).squaredLength() > kJumpDistance * kJumpDistance) {
      // Moved by someone else (placed, carried, pushed far): plan again from here.
      request(agent);
    }
    if (agent.canMove && !agent.planPending_ && !agent.reached_ && !agent.path_.empty()) {
      anyMoving = true;
    }
  }
  if (anyMoving && deltaTime > 0.0f) buildNeighbourGrid();

  for (size_t i = 0; i < count; ++i) {
    PathAgent& agent = *agents_[i];
    Vec2 start = positions_[i];
    if (!agent.canMove || agent.planPending_ || agent.reached_ || agent.path_.empty() ||
        deltaTime <= 0.0f) {
      agent.velocity_ = {};
      agent.lastPosition_ = start;
      agent.hasLastPosition_ = true;
      continue;
    }
    float budget = std::max(0.0f, agent.maxSpeed) * deltaTime;
    Vec2 at = start;
    float remaining = budget;
    // Distance left over at a waypoint carries on to the next one, so corners cost no speed: with
    // 0.5 to walk and a waypoint 0.2 away, 0.3 goes into the next leg. A zero-length leg takes the
    // first branch, which keeps the division below from dividing by zero.
    while (remaining > 0.0f && agent.nextWaypoint_ < agent.path_.size()) {
      Vec2 waypoint = agent.path_[agent.nextWaypoint_];
      Vec2 to = waypoint - at;
      float d = to.length();
      if (d <= remaining) {
        at = waypoint;
        remaining -= d;
        agent.nextWaypoint_ += 1;
      } else {
        at += to * (remaining / d);
        remaining = 0.0f;
      }
    }
    Vec2 end = agent.path_.back();
    // Measured in a straight line to the last waypoint, before any push from neighbours; an
    // arriving agent is not pushed at all in this frame.
    bool arrived =
        (end - at).squaredLength() <= agent.endReachedDistance * agent.endReachedDistance;
    if (!arrived && budget > 0.0f) at += separation(i, budget);

    Vec3 world = agent.transform().position();
    agent.transform().setPosition({at.x, at.y, world.z});
    agent.velocity_ = (at - start) / deltaTime;
    if (agent.enableRotation && agent.velocity_.squaredLength() > 1e-8f) {
      constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
      // Rotation 0 faces +y here, hence the 90 degrees taken off: walking along +x gives -90. The
      // direction includes the sidestep, not just the path.
      float facing = std::atan2(agent.velocity_.y, agent.velocity_.x) * kDegrees - 90.0f;
      float now = agent.transform().rotation();
      float turn = shortestTurn(now, facing);
      float most = agent.rotationSpeed * deltaTime;
      agent.transform().setRotation(now + std::clamp(turn, -most, most));
    }
    // Stored with the push included, so that the agent's own movement is not taken for an outside
    // one in the next frame.
    agent.lastPosition_ = at;
    agent.hasLastPosition_ = true;
    if (arrived) {
      agent.reached_ = true;
      agent.path_.clear();
      agent.nextWaypoint_ = 0;
      agent.velocity_ = {};
      if (!agent.reachedTold_) {
        arrivals_.emplace_back(&agent);
        arrivalSerials_.push_back(agent.destinationSerial_);
      }
    }
  }
}

void PathAgentSystem::tellReached() {
  // Swapped out first: a hook may set new destinations that arrive in a later frame.
  std::vector<Ref<PathAgent>> arrivals;
  std::vector<uint32_t> serials;
  arrivals.swap(arrivals_);
  serials.swap(arrivalSerials_);
  for (size_t i = 0; i < arrivals.size(); ++i) {
    PathAgent* agent = arrivals[i].get();
    // An earlier hook may have given this agent a new destination meanwhile.
    if (!agent || agent->destinationSerial_ != serials[i] || agent->reachedTold_) continue;
    // Set before the hooks run, so that a hook which arms the agent again is not overwritten
    // afterwards.
    agent->reachedTold_ = true;
    agent->onDestinationReached();
    // The virtual hook may have destroyed the agent, so this is checked again before the second
    // callback.
    if (agent->destinationReached && !agent->isDestroyed()) agent->destinationReached(*agent);
  }
  arrivals.clear();
  serials.clear();
  // Hands the buffers back for reuse, unless something was added to the list while the hooks ran.
  if (arrivals_.empty()) {
    arrivals_.swap(arrivals);
    arrivalSerials_.swap(serials);
  }
}

// Planning comes first so that a fresh path is walked in the same frame. Telling comes last
// because hooks may add or remove agents, which must not happen while move() loops over them.
void PathAgentSystem::afterUpdate(float deltaTime) {
  plansLastFrame_ = 0;
  planWaiting();
  move(deltaTime);
  tellReached();
}

}  // namespace vt
