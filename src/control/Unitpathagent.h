#pragma once

#include "platform/core/GameObject.h"
#include "platform/path/PathAgent.h"

/// The path agent of every moving unit of the game (pathogens, their groups, immune cells):
/// the engine's agent with the game's reaction to reaching a destination.
class Unitpathagent : public vt::PathAgent {
 public:
  /// Whether the unit stands within reach of `host` (`VriusGenerality::hostreach2`).
  bool judgeReachHost(const vt::GameObject* host) const;

  /// Stops the unit; a pathogen's agent goes off, a bacterium of a group reports to its group,
  /// a virus enters its host, a migrating cancer cell has arrived; a group that was marching
  /// starts its attack.
  void onDestinationReached() override;
};
