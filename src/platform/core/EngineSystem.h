#pragma once

namespace vt {

/// The step of the frame in which a system's hook runs (see Engine::frame).
enum class FramePhase {
  /// `input()`, after pending starts and before physics.
  Input,
  /// `fixedStep(step)`, once per physics step, before components' fixedUpdate.
  FixedStep,
  /// `afterUpdate(deltaTime)`, after updates and delayed calls, before the destroy flush.
  AfterUpdate,
  /// `render()`, last, after the destroy flush and any scene load.
  Render,
  /// No frame hook: a service that is only called (atlas, text, audio).
  None,
};

/// A system's place in the frame: its phase, and its rank within the phase (lower first;
/// equal ranks run in the order the systems were added).
struct FramePlace {
  FramePhase phase = FramePhase::None;
  int rank = 0;
};

/// Ranks of the engine's standard systems, in one table so that the frame order reads in one
/// place. Game systems pick ranks between or after these.
namespace FrameRank {
/// Input: the device and script events, then UI event routing, which reads them.
inline constexpr int kInput = 100;
inline constexpr int kEventSystem = 200;
/// FixedStep: the overlap world.
inline constexpr int kPhysics = 100;
/// AfterUpdate: path agents move, then the loading screen and the toast.
inline constexpr int kPathAgents = 100;
inline constexpr int kSceneLoader = 200;
inline constexpr int kToast = 300;
/// Render: the renderer draws.
inline constexpr int kRenderer = 100;
}  // namespace FrameRank

/// A part of the engine that takes its turn in the frame (input, physics, path agents,
/// rendering) or is only called (a service). Each system declares its place once, at
/// construction; the engine runs only the hook of that phase. Owned by the engine
/// (Engine::addService) or by the caller (Engine::addSystem).
class EngineSystem {
 public:
  /// A system that runs in `place`.
  explicit EngineSystem(FramePlace place) : place_(place) {}
  virtual ~EngineSystem() = default;
  EngineSystem(const EngineSystem&) = delete;
  EngineSystem& operator=(const EngineSystem&) = delete;

  /// Where this system runs in the frame.
  FramePlace place() const { return place_; }

  /// Input phase: read input.
  virtual void input() {}
  /// FixedStep phase: one physics step of `step` seconds of scaled time.
  virtual void fixedStep(float /*step*/) {}
  /// AfterUpdate phase: after updates and delayed calls; `deltaTime` is the frame's scaled time.
  virtual void afterUpdate(float /*deltaTime*/) {}
  /// Render phase: draw.
  virtual void render() {}
  /// Every system, in frame order: a scene is about to be torn down (objects still alive).
  virtual void sceneUnloading() {}
  /// Every system, in frame order: a scene has been built and woken.
  virtual void sceneLoaded() {}

 private:
  FramePlace place_;
};

}  // namespace vt
