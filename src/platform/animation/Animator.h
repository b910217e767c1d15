#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/animation/AnimatorController.h"
#include "platform/core/Component.h"

namespace vt {

/// Plays an AnimatorController on its object: advances the current state's clip by frame time
/// × `speed` × the state's speed, applies its pose, sends the key-frame events it passes and
/// follows the transitions whose conditions hold. Runs on scaled time unless `unscaledTime`.
class Animator : public Component {
 public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller)
      : controller_(std::move(controller)) {}

  /// Playback speed multiplier; 0 holds the animation where it is.
  float speed = 1.0f;
  /// Advance with real time (UI animations that must run while the game is paused).
  bool unscaledTime = false;

  void setController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }

  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name) const;
  void setFloat(std::string_view name, float value);
  float getFloat(std::string_view name) const;
  void setInteger(std::string_view name, int value);
  int getInteger(std::string_view name) const;
  /// Sets a trigger; it is consumed by the first transition that uses it.
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);

  /// Jumps to a state (by name) at normalised time `normalizedTime`.
  void play(std::string_view state, float normalizedTime = 0.0f);
  /// The current state's name ("" without a controller).
  const std::string& currentStateName() const;
  /// The current clip's name ("" without a controller).
  const std::string& currentClipName() const;
  /// Played fraction of the current clip: grows past 1 for looping clips (1.5 = one loop and
  /// a half), stays at 1 for a finished one-shot clip.
  float normalizedTime() const;

  /// Advances by `seconds` of animation time (normally called by update).
  void advance(float seconds);

  void start() override;
  void update() override;

 private:
  void enter(int state, float time);
  void sendEvents(float from, float to, bool includeStart);
  void consumeTriggers(const AnimatorController::Transition& t);
  bool conditionsHold(const AnimatorController::Transition& t, float played) const;
  void applyPose();
  float parameter(std::string_view name) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::unordered_map<std::string, float> values_;
  int state_ = -1;
  float time_ = 0.0f;  // seconds into the current clip (not wrapped)
  bool pendingStart_ = false;
  bool started_ = false;
};

}  // namespace vt
