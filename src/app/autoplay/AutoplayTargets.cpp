#include "app/autoplay/AutoplayTargets.h"

#include <algorithm>

#include "app/autoplay/AutoplayOrgans.h"
#include "app/autoplay/AutoplayTurn.h"

namespace {
// Map units: the neighbourhood that makes a crowd, and "arrived".
constexpr float kCrowdRadius = 2.5f;
constexpr float kArrived = 2.5f;
// Map units at which a group's pull halves (a near group beats a bigger one far off).
constexpr float kFarAway = 8.0f;
// Pathogens weighed as a group's centre at most (the crowd count compares each with each).
constexpr size_t kMostWeighed = 150;
// Seconds a place where pathogens were seen is remembered, and spent on one leg of the patrol.
constexpr double kMemory = 30.0;
constexpr double kPatrolLeg = 25.0;
// Map units around an attacked organ where its attackers are looked for.
constexpr float kOrganReach = 5.0f;
// Map units around a patrol point within which a pathogen seen makes it worth a visit.
constexpr float kSightingReach = 6.0f;

using Patrol = std::array<vt::Vec2, AutoplayTargets::kPatrolPoints>;
// The patrols when nothing is in sight (the left one for a lone army): the organs, the head,
// and the limbs' ends, where pathogens gather and spawn (map units).
constexpr std::array<Patrol, AutoplayTargets::kSides> kPatrols{{
    {{{-3.0f, -10.0f}, {-0.5f, 0.0f}, {-10.5f, 12.0f}, {-14.5f, -6.5f}, {-3.0f, -21.0f},
      {-15.5f, -35.5f}, {-1.0f, -28.0f}}},
    {{{4.0f, -10.0f}, {1.5f, 0.0f}, {13.0f, 14.0f}, {7.0f, -17.0f}, {15.0f, -22.0f},
      {12.5f, -32.0f}, {3.0f, -27.0f}}},
}};
// Which patrol points lie in the limbs (the arms, the flanks and the legs).
constexpr std::array<std::array<bool, AutoplayTargets::kPatrolPoints>, AutoplayTargets::kSides>
    kInLimbs{{{false, false, true, true, false, true, false},
              {false, false, true, false, true, true, false}}};

float distance(vt::Vec2 a, vt::Vec2 b) { return (a - b).length(); }
}  // namespace

std::optional<vt::Vec2> AutoplayTargets::choose(const AutoplayTurn& turn,
                                                const AutoplayOrgans& organs, vt::Vec2 squad,
                                                std::optional<vt::Vec2> otherSquad, int side) {
  std::vector<AutoplayEyes::Pathogen> seen = turn.eyes.visiblePathogens();
  noteSightings(turn, seen);
  vt::Vec2 from = squad;
  if (std::optional<vt::Vec2> organ = organs.underAttack()) {
    bool nearer = !otherSquad || distance(squad, *organ) <= distance(*otherSquad, *organ);
    auto nearOrgan = [&](const AutoplayEyes::Pathogen& p) {
      return distance(p.world, *organ) <= kOrganReach;
    };
    if (nearer) {
      // The squad nearer to the organ that is losing cells defends it: its nearest attacker in
      // sight, else the organ.
      std::erase_if(seen, [&](const AutoplayEyes::Pathogen& p) { return !nearOrgan(p); });
      if (seen.empty()) return *organ;
      from = *organ;
    } else {
      // The other squad fights elsewhere, if there is anything else in sight.
      std::erase_if(seen, nearOrgan);
      if (seen.empty()) return *organ;
    }
  }
  if (!seen.empty()) return bestGroup(turn, seen, from);
  if (std::optional<vt::Vec2> place = lastSeen(turn, squad, from)) return place;
  return patrol(turn, squad, static_cast<size_t>(side));
}

vt::Vec2 AutoplayTargets::bestGroup(const AutoplayTurn& turn,
                                    const std::vector<AutoplayEyes::Pathogen>& seen,
                                    vt::Vec2 from) {
  lastSeen_.clear();
  lastSeenAt_ = turn.now;
  size_t stride = std::max<size_t>(1, seen.size() / kMostWeighed);
  for (size_t i = 0; i < seen.size(); i += stride) lastSeen_.push_back(seen[i].world);
  // The best group: many pathogens close together, not too far away.
  const AutoplayEyes::Pathogen* best = nullptr;
  float bestScore = -1.0f;
  for (size_t i = 0; i < seen.size(); i += stride) {
    int crowd = 0;
    for (size_t j = 0; j < seen.size(); j += stride) {
      crowd += distance(seen[i].world, seen[j].world) <= kCrowdRadius;
    }
    float score = static_cast<float>(crowd) / (1.0f + distance(seen[i].world, from) / kFarAway);
    if (score > bestScore) {
      best = &seen[i];
      bestScore = score;
    }
  }
  return best->world;
}

std::optional<vt::Vec2> AutoplayTargets::lastSeen(const AutoplayTurn& turn, vt::Vec2 squad,
                                                  vt::Vec2 from) {
  // What was seen long ago has moved on.
  if (turn.now - lastSeenAt_ > kMemory) lastSeen_.clear();
  std::erase_if(lastSeen_, [&](vt::Vec2 p) { return distance(p, squad) < kArrived; });
  if (lastSeen_.empty()) return std::nullopt;
  return *std::min_element(lastSeen_.begin(), lastSeen_.end(), [&](vt::Vec2 a, vt::Vec2 b) {
    return distance(a, from) < distance(b, from);
  });
}

vt::Vec2 AutoplayTargets::patrol(const AutoplayTurn& turn, vt::Vec2 squad, size_t side) {
  // The next point of the patrol once this one is reached, or given up on (blocked).
  const Patrol& points = kPatrols[side];
  size_t& leg = leg_[side];
  if (distance(points[leg % points.size()], squad) < kArrived ||
      turn.now - legSince_[side] > kPatrolLeg || !mayPatrol(turn, side, leg % points.size())) {
    ++leg;
    // Points the player does not think of are passed over (the torso's are always thought of).
    while (!mayPatrol(turn, side, leg % points.size())) ++leg;
    legSince_[side] = turn.now;
  }
  return points[leg % points.size()];
}

bool AutoplayTargets::mayPatrol(const AutoplayTurn& turn, size_t side, size_t point) const {
  return !turn.skill.limbsOnSighting || !kInLimbs[side][point] || sighted_[side][point];
}

void AutoplayTargets::noteSightings(const AutoplayTurn& turn,
                                    const std::vector<AutoplayEyes::Pathogen>& seen) {
  if (!turn.skill.limbsOnSighting) return;
  for (size_t side = 0; side < kPatrols.size(); ++side) {
    for (size_t point = 0; point < kPatrols[side].size(); ++point) {
      for (const AutoplayEyes::Pathogen& p : seen) {
        if (distance(p.world, kPatrols[side][point]) <= kSightingReach) sighted_[side][point] = true;
      }
    }
  }
}
