#pragma once

#include <string>
#include <vector>

#include "platform/core/EngineSystem.h"

/// The scenes a run has shown, in order (an engine service; made before the first scene).
class SceneTrail : public vt::EngineSystem {
 public:
  /// Scene names in the order they were loaded; the start scene first.
  const std::vector<std::string>& visited() const { return visited_; }

  void sceneLoaded() override;

 private:
  std::vector<std::string> visited_;
};
