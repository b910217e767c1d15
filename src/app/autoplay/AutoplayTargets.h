#pragma once

#include <array>
#include <optional>
#include <vector>

#include "app/autoplay/AutoplayEyes.h"
#include "platform/core/Vec.h"

struct AutoplayTurn;
class AutoplayOrgans;

/// Where the autoplayer sends a squad: the organ under attack and its attackers, the best group
/// of pathogens in sight, the places pathogens were last seen, or the side's patrol.
class AutoplayTargets {
 public:
  /// The patrols, one per side of the body (0 left, 1 right), and their number of points.
  static constexpr size_t kSides = 2;
  static constexpr size_t kPatrolPoints = 7;

  /// The target of the squad standing at `squad` on `side`; `otherSquad` is where the other
  /// one stands when the army fights as two.
  std::optional<vt::Vec2> choose(const AutoplayTurn& turn, const AutoplayOrgans& organs,
                                 vt::Vec2 squad, std::optional<vt::Vec2> otherSquad, int side);

 private:
  // The best group of `seen`, weighed from `from`; remembers where they were seen.
  vt::Vec2 bestGroup(const AutoplayTurn& turn, const std::vector<AutoplayEyes::Pathogen>& seen,
                     vt::Vec2 from);
  // The nearest place pathogens were seen lately, forgetting the ones the squad has reached.
  std::optional<vt::Vec2> lastSeen(const AutoplayTurn& turn, vt::Vec2 squad, vt::Vec2 from);
  vt::Vec2 patrol(const AutoplayTurn& turn, vt::Vec2 squad, size_t side);
  // Whether the player thinks of walking to a patrol point.
  bool mayPatrol(const AutoplayTurn& turn, size_t side, size_t point) const;
  void noteSightings(const AutoplayTurn& turn, const std::vector<AutoplayEyes::Pathogen>& seen);

  std::vector<vt::Vec2> lastSeen_;
  double lastSeenAt_ = -100.0;
  // Each side's patrol leg and since when it is walked.
  std::array<size_t, kSides> leg_{0, 0};
  std::array<double, kSides> legSince_{0.0, 0.0};
  // Patrol points near which a pathogen has been seen.
  std::array<std::array<bool, kPatrolPoints>, kSides> sighted_{};
};
