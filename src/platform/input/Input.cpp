#include "platform/input/Input.h"

#include <algorithm>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/QuotedText.h"

namespace vt {
namespace {
// Finger ids the script uses; devices number their fingers from 0 upwards.
constexpr int64_t kScriptFinger0 = -1000;
constexpr int64_t kScriptFinger1 = -1001;
}  // namespace

// Only the step index is rewound, not the clock: steps whose time has already passed are all
// queued at the next input().
void Input::playScript(InputScript script) {
  script_ = std::move(script);
  scriptNext_ = 0;
}

int Input::touchCount() const {
  return static_cast<int>(std::count_if(touches_.begin(), touches_.end(),
                                        [](const TouchState& t) { return !t.captured; }));
}

// The index counts uncaptured touches only, so it differs from an index into rawTouches(). With
// touch 0 captured and touch 1 free, touchPosition(0) returns touch 1.
Vec2 Input::touchPosition(int index) const {
  int seen = 0;
  for (const TouchState& t : touches_) {
    if (t.captured) continue;
    if (seen++ == index) return t.position;
  }
  return {};
}

// Takes an index into touches_, where rebuildTouches() puts the fingers first and the right-button
// pair last. The flag is set in touches_ for this frame and in its source, because the next
// rebuild overwrites touches_. With one finger and the pair, index 1 or 2 captures both halves of
// the pair.
void Input::captureTouch(size_t index) {
  if (index >= touches_.size()) return;
  touches_[index].captured = true;
  if (index < fingers_.size()) {
    fingers_[index].captured = true;
  } else {
    pairCaptured_ = true;
    for (size_t i = fingers_.size(); i < touches_.size(); ++i) touches_[i].captured = true;
  }
}

void Input::feedScript() {
  const std::vector<ScriptStep>& steps = script_.steps();
  if (scriptNext_ >= steps.size()) return;
  double now = Engine::current().time().unscaledTime;
  using Type = InputEvent::Type;
  // One frame may take several steps. The small tolerance keeps rounding in the clock from
  // delaying a step by a frame.
  while (scriptNext_ < steps.size() && steps[scriptNext_].seconds <= now + 1e-9) {
    // The index advances before the step runs, so a click whose element is not found is logged
    // once and not retried.
    const ScriptStep& step = steps[scriptNext_++];
    switch (step.action) {
      case ScriptStep::Action::Press:
        scriptPointer_ = step.first;
        // A down event is ignored while the pointer is already held, so this move is what brings
        // the position up to date in that case.
        push(InputEvent(Type::PointerMove, step.first));
        push(InputEvent(Type::PointerDown, step.first));
        break;
      case ScriptStep::Action::Move:
        scriptPointer_ = step.first;
        push(InputEvent(Type::PointerMove, step.first));
        break;
      case ScriptStep::Action::Release:
        push(InputEvent(Type::PointerUp, scriptPointer_));
        break;
      case ScriptStep::Action::Touches: {
        // The first step puts both fingers down; later ones move them until a lift clears the
        // flag.
        Type type = scriptFingersDown_ ? Type::FingerMove : Type::FingerDown;
        push(InputEvent(type, step.first, kScriptFinger0));
        push(InputEvent(type, step.second, kScriptFinger1));
        scriptFingersDown_ = true;
        break;
      }
      case ScriptStep::Action::Lift:
        if (scriptFingersDown_) {
          // The empty position does no harm: apply() releases a finger at its last known position.
          push(InputEvent(Type::FingerUp, {}, kScriptFinger1));
          push(InputEvent(Type::FingerUp, {}, kScriptFinger0));
        }
        scriptFingersDown_ = false;
        break;
      case ScriptStep::Action::Click: {
        // The element is looked up when the step falls due, so the click follows the layout of
        // that moment.
        std::optional<Vec2> at = locator_ ? locator_(step.path) : std::nullopt;
        if (!at) {
          logError("input", "script line " + std::to_string(step.line) + ": no UI element at " +
                                vt::quoted(step.path));
          break;
        }
        scriptPointer_ = *at;
        push(InputEvent(Type::PointerMove, *at));
        push(InputEvent(Type::PointerDown, *at));
        // Queued together, but pointerUp() refuses a release in the frame of its press, so a click
        // spans two frames.
        push(InputEvent(Type::PointerUp, *at));
        break;
      }
      case ScriptStep::Action::Key:
      case ScriptStep::Action::KeyDown:
      case ScriptStep::Action::KeyUp: {
        InputEvent event(step.action == ScriptStep::Action::KeyUp ? Type::KeyUp : Type::KeyDown);
        event.key = step.key;
        push(event);
        // A plain `key` is a tap: released again in the next frame.
        if (step.action == ScriptStep::Action::Key) {
          event.type = Type::KeyUp;
          push(event);
        }
        break;
      }
      case ScriptStep::Action::Wheel: {
        scriptPointer_ = step.first;
        push(InputEvent(Type::PointerMove, step.first));
        InputEvent event(Type::Wheel, step.first);
        event.amount = step.amount;
        push(event);
        break;
      }
      case ScriptStep::Action::RightPress:
        scriptPointer_ = step.first;
        push(InputEvent(Type::PointerMove, step.first));
        push(InputEvent(Type::SecondaryDown, step.first));
        break;
      case ScriptStep::Action::RightMove:
        scriptPointer_ = step.first;
        push(InputEvent(Type::PointerMove, step.first));
        push(InputEvent(Type::SecondaryMove, step.first));
        break;
      case ScriptStep::Action::RightRelease:
        push(InputEvent(Type::SecondaryUp, scriptPointer_));
        break;
      case ScriptStep::Action::FocusLost:
        push(InputEvent(Type::FocusLost));
        break;
    }
  }
}

// Like apply(), returns true when the event is used up, even if ignored, and false when it must
// wait. A press cannot share a frame with the previous release: down, up, down gives a press in
// frame 1, a release in frame 2 and a press in frame 3.
bool Input::pointerDown(Vec2 position) {
  if (pointer_.held) return true;
  if (pointer_.released) return false;
  pointer_.pressed = true;
  pointer_.held = true;
  pointer_.position = position;
  return true;
}

bool Input::pointerUp(Vec2 position) {
  if (!pointer_.held) return true;
  if (pointer_.pressed) return false;
  pointer_.released = true;
  pointer_.held = false;
  pointer_.position = position;
  return true;
}

bool Input::apply(const InputEvent& event) {
  using Type = InputEvent::Type;
  auto finger = std::find_if(fingers_.begin(), fingers_.end(),
                             [&](const TouchState& t) { return t.finger == event.finger; });
  switch (event.type) {
    case Type::PointerDown:
      return pointerDown(event.position);
    case Type::PointerUp:
      return pointerUp(event.position);
    case Type::PointerMove:
      // While a finger drives the pointer, mouse moves must not pull it away.
      if (!pointerFinger_) pointer_.position = event.position;
      return true;
    case Type::FingerDown:
      if (finger != fingers_.end()) return true;
      // The finger takes the pointer only if neither another finger nor the mouse has it. If
      // pointerDown() refuses, nothing has been stored yet, so the whole event can be repeated
      // next frame.
      if (!pointerFinger_ && !pointer_.held) {
        if (!pointerDown(event.position)) return false;
        pointerFinger_ = event.finger;
      }
      fingers_.push_back({event.position, event.position, true, false, event.finger});
      return true;
    case Type::FingerMove:
      if (finger == fingers_.end()) return true;
      finger->position = event.position;
      if (pointerFinger_ == event.finger) pointer_.position = event.position;
      return true;
    case Type::FingerUp:
      if (finger == fingers_.end()) return true;
      // A finger that went down this frame must appear in touches_ once before it is removed.
      if (finger->began) return false;
      if (pointerFinger_ == event.finger) {
        if (!pointerUp(finger->position)) return false;
        // Fingers still down do not inherit the pointer; only a later FingerDown can claim it.
        pointerFinger_.reset();
      }
      fingers_.erase(finger);
      return true;
    case Type::SecondaryDown:
      if (pairActive_) return true;
      pairActive_ = true;
      pairBegan_ = true;
      pairStart_ = pairCurrent_ = event.position;
      return true;
    case Type::SecondaryMove:
      if (pairActive_) pairCurrent_ = event.position;
      return true;
    case Type::SecondaryUp:
      if (!pairActive_) return true;
      if (pairBegan_) return false;
      pairActive_ = false;
      return true;
    case Type::Wheel:
      zoom_ += event.amount;
      return true;
    case Type::KeyDown:
      // keys_ is cleared each frame, while held_ keeps the key until its KeyUp.
      keys_.set(static_cast<size_t>(event.key));
      held_.set(static_cast<size_t>(event.key));
      return true;
    case Type::KeyUp:
      // A key pressed and released at once is still seen down for one frame.
      if (keys_.test(static_cast<size_t>(event.key))) return false;
      held_.reset(static_cast<size_t>(event.key));
      return true;
    case Type::Quit:
      quit_ = true;
      return true;
    case Type::FocusLost:
      focusLost_ = true;
      return true;
  }
  return true;
}

void Input::rebuildTouches() {
  touches_ = fingers_;
  if (pairActive_) {
    // Both halves share the start point and flags. The negative ids keep them apart from device
    // fingers and from the script's fingers.
    touches_.push_back({pairStart_, pairStart_, pairBegan_, pairCaptured_, -1});
    touches_.push_back({pairCurrent_, pairStart_, pairBegan_, pairCaptured_, -2});
  }
}

void Input::input() {
  pointer_.pressed = false;
  pointer_.released = false;
  if (!pointer_.held) pointerCaptured_ = false;
  zoom_ = 0.0f;
  keys_.reset();
  focusLost_ = false;
  for (TouchState& t : fingers_) t.began = false;
  pairBegan_ = false;
  if (!pairActive_) pairCaptured_ = false;

  if (replay_) {
    // Only the recording speaks; a quit from the window still ends the run.
    bool quit = std::any_of(queue_.begin(), queue_.end(),
                            [](const InputEvent& e) { return e.type == InputEvent::Type::Quit; });
    queue_.clear();
    if (replayNext_ < replay_->frames.size()) queue_ = replay_->frames[replayNext_++].events;
    if (quit) queue_.push_back(InputEvent(InputEvent::Type::Quit));
  } else {
    feedScript();
  }
  if (recorder_) {
    std::optional<std::pair<int, int>> screen;
    if (recordScreen_) {
      std::pair<int, int> now = recordScreen_();
      if (now != recordedScreen_) screen = recordedScreen_ = now;
    }
    recorder_->frame(Engine::current().time().unscaledDeltaTime, screen, queue_);
  }
  // Events that must wait stay where they are: a backlog of any size costs only what is
  // applied and what is new, never a copy of itself.
  later_.insert(later_.end(), queue_.begin(), queue_.end());
  queue_.clear();
  while (!later_.empty() && apply(later_.front())) later_.pop_front();
  rebuildTouches();
}

}  // namespace vt
