/*
 * Runs a state machine over animation clips. Each update turns frame time into an advance, which
 * moves the clip clock, sends the events it passed, then takes at most one transition or poses the
 * object. Parameters of every type share one map of floats, read by transition conditions and
 * state speeds alike. Play, start and transitions all go through enter, which sets the clock and
 * poses at once. A state index of -1 means nothing is playing and must be ruled out before the
 * controller's states are indexed.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"

namespace vt {
namespace {
// Limits the event scan when one step spans a great many loops of a short clip; events of loops
// past the limit are not sent.
constexpr int kMaxLoopsPerAdvance = 64;
const std::string kEmpty;
}  // namespace

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  // Parameters set for the old controller are dropped, so values for the new one must be set after
  // this call.
  values_.clear();
  // start() returns early while a state is active, so this reset is what lets it enter the new
  // default state.
  state_ = -1;
  if (started_) start();
}

void Animator::setBool(std::string_view name, bool value) {
  values_[std::string(name)] = value ? 1.0f : 0.0f;
}
bool Animator::getBool(std::string_view name) const { return parameter(name) != 0.0f; }
void Animator::setFloat(std::string_view name, float value) { values_[std::string(name)] = value; }
float Animator::getFloat(std::string_view name) const { return parameter(name); }
void Animator::setInteger(std::string_view name, int value) {
  values_[std::string(name)] = static_cast<float>(value);
}
int Animator::getInteger(std::string_view name) const { return static_cast<int>(parameter(name)); }
// Stored just like a true bool; it stays set until a transition that tests it is taken or
// resetTrigger clears it.
void Animator::setTrigger(std::string_view name) { values_[std::string(name)] = 1.0f; }
void Animator::resetTrigger(std::string_view name) { values_[std::string(name)] = 0.0f; }

// A value that was set wins, then the controller's default; an unknown name reads as 0.
float Animator::parameter(std::string_view name) const {
  auto it = values_.find(std::string(name));
  if (it != values_.end()) return it->second;
  if (controller_) {
    for (const auto& p : controller_->parameters) {
      if (p.name == name) return p.defaultValue;
    }
  }
  return 0.0f;
}

void Animator::play(std::string_view state, float normalizedTime) {
  if (!controller_) return;
  int index = controller_->stateIndex(std::string(state));
  if (index < 0) return;
  // Converts the fraction to seconds: 0.5 of a 2-second clip starts at 1 second.
  enter(index, normalizedTime * controller_->states[static_cast<size_t>(index)].clip.duration);
}

const std::string& Animator::currentStateName() const {
  return state_ < 0 ? kEmpty : controller_->states[static_cast<size_t>(state_)].name;
}

const std::string& Animator::currentClipName() const {
  return state_ < 0 ? kEmpty : controller_->states[static_cast<size_t>(state_)].clip.name;
}

// Not wrapped for looping clips: two and a half loops give 2.5. A clip without length counts as
// finished.
float Animator::normalizedTime() const {
  if (state_ < 0) return 0.0f;
  float duration = controller_->states[static_cast<size_t>(state_)].clip.duration;
  return duration > 0.0f ? time_ / duration : 1.0f;
}

void Animator::start() {
  started_ = true;
  // A state already chosen by play() before the start is kept.
  if (!controller_ || controller_->states.empty() || state_ >= 0) return;
  int index =
      controller_->defaultState.empty() ? 0 : controller_->stateIndex(controller_->defaultState);
  // An unknown default state gives a negative index and falls back to the first state.
  enter(std::max(index, 0), 0.0f);
}

void Animator::update() {
  const Time& time = Engine::current().time();
  advance((unscaledTime ? time.unscaledDeltaTime : time.deltaTime) * speed);
}

void Animator::enter(int state, float time) {
  state_ = state;
  time_ = time;
  // Events at the very start of the clip fire on the first advance.
  pendingStart_ = true;
  applyPose();
}

void Animator::advance(float seconds) {
  // Zero seconds is let through, so events at the clip's start still fire while time stands still.
  if (!controller_ || state_ < 0 || seconds < 0.0f) return;
  const AnimatorController::State& state = controller_->states[static_cast<size_t>(state_)];
  float rate =
      state.speed * (state.speedParameter.empty() ? 1.0f : parameter(state.speedParameter));
  float duration = state.clip.duration;
  float from = time_;
  float to = time_ + seconds * rate;
  if (!state.clip.loop && duration > 0.0f) to = std::min(to, duration);
  int entered = state_;
  time_ = to;
  bool includeStart = pendingStart_;
  pendingStart_ = false;
  sendEvents(from, to, includeStart);
  if (isDestroyed() || state_ != entered) return;  // an event moved or ended the animation

  // Keeps counting across loops, so an exit time of 2 on a looping clip waits for two full loops.
  float played = duration > 0.0f ? time_ / duration : 1.0f;
  // The first transition in list order that holds wins.
  for (const auto& t : controller_->transitions) {
    if (!t.from.empty() && t.from != state.name) continue;
    // A transition from any state never restarts the state it leads to.
    if (t.from.empty() && t.to == state.name) continue;
    if (!conditionsHold(t, played)) continue;
    int next = controller_->stateIndex(t.to);
    // Skipped before the triggers are consumed, so an unknown target state does not use them up.
    if (next < 0) continue;
    consumeTriggers(t);
    enter(next, 0.0f);
    return;
  }
  applyPose();
}

void Animator::sendEvents(float from, float to, bool includeStart) {
  const AnimationClip& clip = controller_->states[static_cast<size_t>(state_)].clip;
  if (clip.events.empty() || (to <= from && !includeStart)) return;
  float duration = clip.duration;
  auto fire = [&](const AnimationEvent& e) {
    for (Component* c : gameObject().components()) {
      if (!c->isDestroyed()) c->onAnimationEvent(e.function, e.parameter);
    }
  };
  int entered = state_;
  if (!clip.loop || duration <= 0.0f) {
    for (const AnimationEvent& e : clip.events) {
      // The start of the span is excluded and its end included, so an event at 0.5 fires in the
      // step from 0.4 to 0.5 and not again in the step after it.
      bool inside = (e.time > from || (includeStart && e.time >= from)) && e.time <= to;
      if (inside) fire(e);
      if (isDestroyed() || state_ != entered) return;
    }
    return;
  }
  // For a 1-second clip stepping from 0.9 to 2.1, loops 0 to 2 are scanned, and an event at 0.2
  // fires once, at 1.2.
  int firstLoop = static_cast<int>(std::floor(from / duration));
  int lastLoop =
      std::min(static_cast<int>(std::floor(to / duration)), firstLoop + kMaxLoopsPerAdvance);
  for (int loop = firstLoop; loop <= lastLoop; ++loop) {
    float base = static_cast<float>(loop) * duration;
    for (const AnimationEvent& e : clip.events) {
      float at = base + e.time;
      bool inside = (at > from || (includeStart && at >= from)) && at <= to;
      if (inside) fire(e);
      if (isDestroyed() || state_ != entered) return;
    }
  }
}

void Animator::consumeTriggers(const AnimatorController::Transition& t) {
  for (const auto& c : t.conditions) {
    for (const auto& p : controller_->parameters) {
      // Only triggers are cleared; a bool or number tested by the same transition keeps its value.
      if (p.name == c.parameter && p.type == AnimatorController::ParameterType::Trigger) {
        values_[p.name] = 0.0f;
      }
    }
  }
}

bool Animator::conditionsHold(const AnimatorController::Transition& t, float played) const {
  if (t.exitTime >= 0.0f && played < t.exitTime) return false;
  // With neither a condition nor an exit time a transition never fires; a negative exit time means
  // none.
  if (t.conditions.empty() && t.exitTime < 0.0f) return false;
  for (const auto& c : t.conditions) {
    float v = parameter(c.parameter);
    using Mode = AnimatorController::Condition::Mode;
    bool ok = false;
    switch (c.mode) {
      case Mode::If:
        ok = v != 0.0f;
        break;
      case Mode::IfNot:
        ok = v == 0.0f;
        break;
      case Mode::Greater:
        ok = v > c.threshold;
        break;
      case Mode::Less:
        ok = v < c.threshold;
        break;
      case Mode::Equals:
        ok = v == c.threshold;
        break;
    }
    if (!ok) return false;
  }
  return true;
}

void Animator::applyPose() {
  if (state_ < 0) return;
  const AnimationClip& clip = controller_->states[static_cast<size_t>(state_)].clip;
  if (!clip.pose) return;
  float duration = clip.duration;
  float t = duration > 0.0f ? time_ / duration : 1.0f;
  // Keeps only the fraction, so 2.25 loops pose at 0.25; other clips hold their last pose through
  // the clamp below.
  if (clip.loop) t -= std::floor(t);
  clip.pose(gameObject(), std::clamp(t, 0.0f, 1.0f));
}

}  // namespace vt
