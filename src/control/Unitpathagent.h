#pragma once

#include "platform/core/GameObject.h"
#include "platform/path/PathAgent.h"

/// The path agent of every moving unit of the game (pathogens, their groups, immune cells):
/// the engine's agent with the game's reaction to reaching a destination.
class Unitpathagent : public vt::PathAgent {
 public:
  /// Squared distance (x, y) within which a virus counts as arrived at its host cell.
  static constexpr float hostreach2 = 0.17797853976488115f;

  /// Whether the unit stands within reach of `host` (squared distance ≤ `hostreach2`).
  bool judgeReachHost(const vt::GameObject* host) const;

  /// Stops the unit. A pathogen's agent goes off: a bacterium of a group reports to its group,
  /// a virus settles into its host cell when within reach, a cancer cell stays. A group that
  /// was marching starts its attack. Immune cells only stop.
  void onDestinationReached() override;

 private:
  void settleVirus(vt::GameObject& unit);
};
