#pragma once

#include <string>
#include <vector>

#include "platform/core/EngineSystem.h"

/// The scenes a run has shown, in order (an engine service; made before the first scene).
class SceneTrail : public vt::EngineSystem {
 public:
  /// No frame hook: it only hears scene loads.
  SceneTrail() : vt::EngineSystem({vt::FramePhase::None, 0}) {}
  /// Scene names in the order they were loaded; the start scene first.
  const std::vector<std::string>& visited() const { return visited_; }

  void sceneLoaded() override;

 private:
  std::vector<std::string> visited_;
};
