#pragma once

namespace vt {

/// A part of the engine that takes its turn in the frame (input, physics, path agents,
/// rendering). Registered with Engine::addSystem; not owned by the engine.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  /// Start of the frame: read input.
  virtual void input() {}
  /// One physics step of `step` seconds of scaled time, before components' fixedUpdate.
  virtual void fixedStep(float /*step*/) {}
  /// After updates and delayed calls: path agents move by `deltaTime`.
  virtual void afterUpdate(float /*deltaTime*/) {}
  /// End of the frame, after the destroy flush and any scene load: draw.
  virtual void render() {}
  /// A scene is about to be torn down (before its objects are destroyed).
  virtual void sceneUnloading() {}
  /// A scene has been built and woken.
  virtual void sceneLoaded() {}
};

}  // namespace vt
