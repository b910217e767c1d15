#include "platform/path/PathSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/path/PathAgent.h"
#include "platform/physics/Rigidbody2D.h"

namespace vt {
namespace {

// How far ahead (seconds) agents look for each other, and how often (frames) a walking agent
// checks that its next waypoint is still in sight.
constexpr float kHorizon = 0.6f;
constexpr int kSightCheckFrames = 30;
constexpr int kAvoidFrames = 2;

float clampPriority(float p) { return std::clamp(p, 0.0f, 1.0f); }

}  // namespace

PathSystem::PathSystem() : EngineSystem({FramePhase::AfterUpdate, FrameRank::kPathAgents}) {}

PathSystem::~PathSystem() {
  for (int32_t s : agents_.taken()) agents_[s]->slot_ = -1;
}

void PathSystem::sceneUnloading() {
  if (!customGrid_) return;
  setGrid(PathGrid());
  customGrid_ = false;
}

void PathSystem::setGrid(PathGrid grid) {
  grid_ = std::move(grid);
  customGrid_ = true;
  for (int32_t s : agents_.taken()) {
    PathAgent& agent = *agents_[s];
    if (agent.hasPath() && !agent.reached_) agent.request(false);
  }
}

GridPathFinder::Result PathSystem::findPath(Vec2 from, Vec2 to, std::vector<Vec2>& path) {
  return finder_.plan(grid_, from, to, path);
}

void PathSystem::add(PathAgent& agent) {
  if (agent.slot_ >= 0) return;
  int32_t slot = agents_.acquire();
  agents_[slot] = &agent;
  agent.slot_ = slot;
  agent.checkPhase_ = slot % kSightCheckFrames;
}

void PathSystem::remove(PathAgent& agent) {
  int32_t slot = agent.slot_;
  if (slot < 0) return;
  agents_[slot] = nullptr;
  agents_.release(slot);  // a new generation: queued requests for it are skipped
  agent.slot_ = -1;
}

void PathSystem::enqueue(PathAgent& agent, bool urgent) {
  Request r{agent.slot_, agents_.generation(agent.slot_)};
  (urgent ? urgent_ : queued_).push_back(r);
}

void PathSystem::afterUpdate(float deltaTime) {
  ++frame_;
  runSearches();
  if (deltaTime > 0.0f) moveAgents(deltaTime);
}

void PathSystem::runSearches() {
  lastSearches_ = 0;
  lastWork_ = 0;
  while (!urgent_.empty() || !queued_.empty()) {
    if (lastSearches_ > 0 && lastWork_ >= searchBudget) break;
    std::deque<Request>& from = urgent_.empty() ? queued_ : urgent_;
    Request r = from.front();
    from.pop_front();
    if (!agents_.current(r.slot, r.generation) || !agents_[r.slot]) continue;
    PathAgent& agent = *agents_[r.slot];
    // A plan asked for twice before it was made is made once.
    if (!agent.pending_ || !agent.hasDestination_) continue;
    Vec2 from2 = agent.transform().position().xy();
    GridPathFinder::Result result = finder_.plan(grid_, from2, agent.destination_.xy(), scratch_);
    ++lastSearches_;
    lastWork_ += result.work + 1;
    if (!result.found) scratch_.clear();
    agent.takePath(scratch_);
  }
}

void PathSystem::indexNeighbours() {
  Vec2 min = grid_.min();
  Vec2 size = grid_.max() - min;
  neighbourWidth_ = std::max(1, static_cast<int>(std::ceil(size.x / neighbourCell_)));
  neighbourHeight_ = std::max(1, static_cast<int>(std::ceil(size.y / neighbourCell_)));
  // Counted by row only (a few hundred rows, not every cell of the map), then ordered by cell
  // within each row: the same order a count over every cell would give.
  rowStart_.assign(static_cast<size_t>(neighbourHeight_) + 1, 0);
  agentCell_.resize(snapshots_.size());
  for (size_t i = 0; i < snapshots_.size(); ++i) {
    Vec2 p = snapshots_[i].position - min;
    int x = std::clamp(static_cast<int>(std::floor(p.x / neighbourCell_)), 0, neighbourWidth_ - 1);
    int y = std::clamp(static_cast<int>(std::floor(p.y / neighbourCell_)), 0, neighbourHeight_ - 1);
    agentCell_[i] = y * neighbourWidth_ + x;
    ++rowStart_[static_cast<size_t>(y) + 1];
  }
  for (size_t r = 1; r < rowStart_.size(); ++r) rowStart_[r] += rowStart_[r - 1];
  byCell_.resize(snapshots_.size());
  byCellKey_.resize(snapshots_.size());
  std::vector<int32_t>& fill = arrived_;  // reused as scratch before the arrivals are gathered
  fill.assign(rowStart_.begin(), rowStart_.end() - 1);
  for (size_t i = 0; i < snapshots_.size(); ++i) {
    auto at = static_cast<size_t>(fill[static_cast<size_t>(agentCell_[i] / neighbourWidth_)]++);
    // Copies in cell order, so that the avoidance pass reads neighbours from one run of memory.
    // Insertion keeps equal cells in snapshot order; rows hold few agents.
    size_t rowBegin =
        static_cast<size_t>(rowStart_[static_cast<size_t>(agentCell_[i] / neighbourWidth_)]);
    while (at > rowBegin && byCellKey_[at - 1] > agentCell_[i]) {
      byCell_[at] = byCell_[at - 1];
      byCellKey_[at] = byCellKey_[at - 1];
      --at;
    }
    byCell_[at] = snapshots_[i];
    byCellKey_[at] = agentCell_[i];
  }
  fill.clear();
}

Vec2 PathSystem::avoid(size_t self, Vec2 desired, float deltaTime, bool& pressedOnArrived) const {
  const Snapshot& me = snapshots_[self];
  Vec2 adjust;
  float mine = clampPriority(me.priority);
  float perSecond = 1.0f / deltaTime;
  // Only agents within reach of where I could be within the horizon matter.
  float range = me.radius + maxRadius_ + kHorizon * std::max(desired.length(), 0.1f) + 0.05f;
  Vec2 min = grid_.min();
  auto cellX = [&](float x) {
    return std::clamp(static_cast<int>(std::floor((x - min.x) / neighbourCell_)), 0,
                      neighbourWidth_ - 1);
  };
  auto cellY = [&](float y) {
    return std::clamp(static_cast<int>(std::floor((y - min.y) / neighbourCell_)), 0,
                      neighbourHeight_ - 1);
  };
  int x0 = cellX(me.position.x - range), x1 = cellX(me.position.x + range);
  int y0 = cellY(me.position.y - range), y1 = cellY(me.position.y + range);
  for (int y = y0; y <= y1; ++y) {
    // The cells of one row are one run of the cell-ordered copies.
    {
      auto rowBegin = byCellKey_.begin() + rowStart_[static_cast<size_t>(y)];
      auto rowEnd = byCellKey_.begin() + rowStart_[static_cast<size_t>(y) + 1];
      int32_t row = y * neighbourWidth_;
      auto end =
          static_cast<int32_t>(std::upper_bound(rowBegin, rowEnd, row + x1) - byCellKey_.begin());
      auto begin =
          static_cast<int32_t>(std::lower_bound(rowBegin, rowEnd, row + x0) - byCellKey_.begin());
      for (int32_t k = begin; k < end; ++k) {
        const Snapshot& them = byCell_[static_cast<size_t>(k)];
        if (them.index == static_cast<int32_t>(self)) continue;
        Vec2 d = them.position - me.position;
        float d2 = d.squaredLength();
        if (d2 > range * range) continue;
        float reach = me.radius + them.radius;
        if (them.arrived && d2 < (reach + 0.05f) * (reach + 0.05f) &&
            (them.destination - me.destination).squaredLength() <
                (reach + 0.05f) * (reach + 0.05f)) {
          pressedOnArrived = true;
        }
        // My share of the avoiding: all of it against agents that stand still, otherwise
        // split so that the higher priority gives way less.
        auto share = [&] {
          if (!them.moving) return 1.0f;
          float theirs = clampPriority(them.priority);
          return mine + theirs > 0.0f ? theirs / (mine + theirs) : 0.5f;
        };
        if (d2 < reach * reach) {
          // Already overlapping: step apart.
          float distance = std::sqrt(d2);
          Vec2 away = distance > 1e-5f ? d * (-1.0f / distance) : Vec2{1.0f, 0.0f};
          adjust += away * ((reach - distance) * perSecond * share());
          continue;
        }
        // Heading for a collision within the horizon: sidestep. Cheap tests first.
        Vec2 relative = desired - them.velocity;
        float approach = d.dot(relative);
        if (approach <= 0.0f) continue;
        float closing = relative.squaredLength();
        if (approach > kHorizon * closing) continue;
        float t = approach / closing;
        Vec2 miss = relative * t - d;  // where I pass relative to them at the closest point
        float miss2 = miss.squaredLength();
        if (miss2 >= reach * reach) continue;
        float gap = std::sqrt(miss2);
        Vec2 side = gap > 1e-5f ? miss * (1.0f / gap) : Vec2{-d.y, d.x}.normalized();
        adjust += side * ((reach - gap) / t * share());
      }
    }
  }
  return desired + adjust;
}

void PathSystem::moveAgents(float deltaTime) {
  snapshots_.resize(agents_.size());
  for (size_t i = 0; i < agents_.size(); ++i) {
    const PathAgent& a = *agents_[agents_.taken()[i]];
    bool moving = a.canMove && a.hasPath() && !a.reached_;
    snapshots_[i] = {static_cast<int32_t>(i),
                     a.transform().position().xy(),
                     a.velocity_,
                     a.destination_.xy(),
                     a.radius,
                     a.avoidancePriority,
                     moving,
                     a.reached_};
  }
  maxRadius_ = 0.0f;
  for (const Snapshot& snap : snapshots_) maxRadius_ = std::max(maxRadius_, snap.radius);
  indexNeighbours();
  arrived_.clear();

  for (size_t i = 0; i < agents_.size(); ++i) {
    PathAgent& agent = *agents_[agents_.taken()[i]];
    const Snapshot& me = snapshots_[i];
    agent.velocity_ = {};
    if (!me.moving) continue;
    Vec2 here = me.position;

    // The waypoint to walk toward: pass the ones already reached.
    const std::vector<Vec2>& path = agent.path_;
    float step = agent.maxSpeed * deltaTime;
    while (agent.next_ + 1 < path.size() &&
           (path[agent.next_] - here).length() <= std::max(step, 0.02f)) {
      ++agent.next_;
    }
    // Pushed out of sight of it (by others or physics): plan again.
    if ((frame_ + agent.checkPhase_) % kSightCheckFrames == 0 && !agent.pending_ &&
        !grid_.lineOfSight(here, path[agent.next_])) {
      agent.request(false);
    }
    Vec2 toward = path[agent.next_] - here;
    float remaining = toward.length() + agent.rest_[agent.next_];
    bool pressed = false;
    Vec2 velocity;
    if (remaining > agent.endReachedDistance) {
      float speed = std::min(std::max(agent.maxSpeed, 0.0f), remaining / deltaTime);
      Vec2 desired = toward.normalized() * speed;
      if (!agent.avoidance) {
        agent.steer_ = {};
      } else if ((frame_ + agent.checkPhase_) % kAvoidFrames == 0) {
        // Avoidance is worked out every other frame (half the agents each frame); in between
        // the last sidestep is kept.
        agent.steer_ = avoid(i, desired, deltaTime * kAvoidFrames, pressed) - desired;
      }
      velocity = desired + agent.steer_;
      float top = std::max(agent.maxSpeed, 0.0f);
      if (velocity.squaredLength() > top * top) velocity = velocity.normalized() * top;
    }
    if (remaining <= agent.endReachedDistance || pressed) {
      agent.reached_ = true;
      if (!agent.fired_) {
        agent.fired_ = true;
        arrived_.push_back(agents_.taken()[i]);
      }
      continue;
    }

    // Stay on walkable ground: slide along a wall, or stop.
    Vec2 move = velocity * deltaTime;
    if (grid_.walkableAt(here) && !grid_.walkableAt(here + move)) {
      if (grid_.walkableAt(here + Vec2{move.x, 0.0f})) {
        move.y = 0.0f;
      } else if (grid_.walkableAt(here + Vec2{0.0f, move.y})) {
        move.x = 0.0f;
      } else {
        move = {};
      }
    }
    // The body is looked up now and then rather than every frame (a destroyed one reads as
    // none at once).
    if (agent.bodyUnknown_ || (frame_ + agent.checkPhase_) % kSightCheckFrames == 0) {
      agent.body_ = agent.gameObject().getComponent<Rigidbody2D>();
      agent.bodyUnknown_ = false;
    }
    Rigidbody2D* body = agent.body_.get();
    Transform& t = agent.transform();
    if (body && body->isActiveAndEnabled()) {
      Vec2 before = body->position();
      body->translate(move);
      agent.velocity_ = (body->position() - before) * (1.0f / deltaTime);
    } else {
      Vec3 p = t.position();
      t.setPosition({p.x + move.x, p.y + move.y, p.z});
      agent.velocity_ = move * (1.0f / deltaTime);
    }
    bool mayTurn = agent.enableRotation && !(body && body->freezeRotation);
    Vec2 heading = agent.velocity_.normalized();
    // Walking straight on, already facing the way: nothing to turn.
    if (mayTurn && agent.velocity_.squaredLength() > 1e-8f &&
        (!agent.facing_ || heading.dot(agent.heading_) < 0.99999f)) {
      float want = std::atan2(heading.y, heading.x) * 180.0f / std::numbers::pi_v<float>;
      float now = t.rotation();
      float turn = std::remainder(want - now, 360.0f);
      float most = agent.rotationSpeed * deltaTime;
      t.setRotation(now + std::clamp(turn, -most, most));
      agent.facing_ = std::abs(turn) <= most;
      agent.heading_ = heading;
    }
  }

  // Arrivals last, so that callbacks may change anything.
  std::vector<int32_t> arrived;
  arrived.swap(arrived_);
  std::vector<uint32_t> generations;
  generations.reserve(arrived.size());
  for (int32_t slot : arrived) generations.push_back(agents_.generation(slot));
  for (size_t k = 0; k < arrived.size(); ++k) {
    if (agents_.current(arrived[k], generations[k]) && agents_[arrived[k]]) {
      agents_[arrived[k]]->onDestinationReached();
    }
  }
  arrived.clear();
  if (arrived_.empty()) arrived_.swap(arrived);
}

}  // namespace vt
