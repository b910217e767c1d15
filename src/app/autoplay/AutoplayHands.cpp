#include "app/autoplay/AutoplayHands.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"

namespace {
using Type = vt::InputEvent::Type;
// Finger ids of the two-finger gestures; the mouse never uses them.
constexpr int64_t kFirstFinger = 71;
constexpr int64_t kSecondFinger = 72;
// Pixels per frame of a pan: 1,440 px/s, well above the map's 400 px/s pan threshold.
constexpr float kDragStep = 24.0f;
// Frames every gesture waits after its lift-off, so the game sees the release on its own.
constexpr int kLiftFrames = 4;
}  // namespace

void AutoplayHands::add(std::vector<vt::InputEvent> events, const std::string& aim,
                        const std::string& element, Mark mark) {
  steps_.push_back({std::move(events), aim, element, mark});
}

void AutoplayHands::lift(std::vector<vt::InputEvent> events) {
  add(std::move(events), {}, {}, Mark::Ends);
  wait(std::max(kLiftFrames, rest_));
}

int AutoplayHands::gesturesSince(int frame) const {
  auto first = std::find_if(gestures_.begin(), gestures_.end(),
                            [&](const Gesture& g) { return g.start >= frame; });
  return static_cast<int>(gestures_.end() - first);
}

// Each waiting frame is a step without events, so busy() stays true until the wait has run out.
void AutoplayHands::wait(int frames) {
  for (int i = 0; i < frames; ++i) add({});
}

void AutoplayHands::tap(vt::Vec2 at, const std::string& aim, const std::string& element) {
  add({vt::InputEvent(Type::PointerMove, at), vt::InputEvent(Type::PointerDown, at)}, aim,
      element, Mark::Begins);
  wait(3);
  lift({vt::InputEvent(Type::PointerUp, at)});
}

void AutoplayHands::hold(vt::Vec2 at, int frames, const std::string& aim) {
  add({vt::InputEvent(Type::PointerMove, at), vt::InputEvent(Type::PointerDown, at)}, aim, {},
      Mark::Begins);
  wait(frames);
  lift({vt::InputEvent(Type::PointerUp, at)});
}

void AutoplayHands::drag(vt::Vec2 from, vt::Vec2 to) {
  add({vt::InputEvent(Type::PointerMove, from), vt::InputEvent(Type::PointerDown, from)}, "pan",
      {}, Mark::Begins);
  vt::Vec2 delta = to - from;
  float length = delta.length();
  int steps = std::max(1, static_cast<int>(std::ceil(length / kDragStep)));
  // The map pans to where the finger was a frame ago, so one step beyond the end lands it there.
  for (int i = 1; i <= steps + 1; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(steps);
    add({vt::InputEvent(Type::PointerMove, from + delta * t)});
  }
  lift({vt::InputEvent(Type::PointerUp, from + delta * (1.0f + 1.0f / static_cast<float>(steps)))});
}

void AutoplayHands::twoFingers(vt::Vec2 a, vt::Vec2 b, const std::string& aim) {
  add({vt::InputEvent(Type::FingerDown, a, kFirstFinger),
       vt::InputEvent(Type::FingerDown, b, kSecondFinger)},
      aim, {}, Mark::Begins);
  for (int i = 0; i < 4; ++i) {
    add({vt::InputEvent(Type::FingerMove, a, kFirstFinger),
         vt::InputEvent(Type::FingerMove, b, kSecondFinger)});
  }
  lift({vt::InputEvent(Type::FingerUp, b, kSecondFinger),
        vt::InputEvent(Type::FingerUp, a, kFirstFinger)});
}

void AutoplayHands::pinch(vt::Vec2 a, vt::Vec2 b, vt::Vec2 a2, vt::Vec2 b2, int frames) {
  add({vt::InputEvent(Type::FingerDown, a, kFirstFinger),
       vt::InputEvent(Type::FingerDown, b, kSecondFinger)},
      "pinch", {}, Mark::Begins);
  // The map takes the fingers' distance at the first frame both are down, then follows it.
  for (int i = 0; i <= frames; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(std::max(1, frames));
    add({vt::InputEvent(Type::FingerMove, a + (a2 - a) * t, kFirstFinger),
         vt::InputEvent(Type::FingerMove, b + (b2 - b) * t, kSecondFinger)});
  }
  lift({vt::InputEvent(Type::FingerUp, b2, kSecondFinger),
        vt::InputEvent(Type::FingerUp, a2, kFirstFinger)});
}

void AutoplayHands::act(vt::Engine& engine) {
  if (steps_.empty()) return;
  Step step = std::move(steps_.front());
  steps_.pop_front();
  vt::Input& input = engine.service<vt::Input>();
  vt::EventSystem* events = engine.findService<vt::EventSystem>();
  int frame = engine.time().frameCount;
  if (step.mark == Mark::Begins) gestures_.push_back({frame, -1, step.aim});
  if (step.mark == Mark::Ends && !gestures_.empty()) gestures_.back().end = frame;
  for (const vt::InputEvent& event : step.events) {
    if (event.type == Type::PointerDown || event.type == Type::FingerDown) {
      vt::GameObject* hit = events ? events->raycast(event.position) : nullptr;
      presses_.push_back({event.position, frame, step.aim, step.element,
                          hit ? hit->path() : std::string()});
    }
    if (event.type == Type::PointerDown) pointerDown_ = true;
    if (event.type == Type::PointerUp) pointerDown_ = false;
    if (event.type == Type::FingerDown) fingersDown_ = true;
    if (event.type == Type::FingerUp) fingersDown_ = false;
    input.push(event);
  }
}

void AutoplayHands::letGo(vt::Engine& engine) {
  steps_.clear();
  if (!gestures_.empty() && gestures_.back().end < 0) {
    gestures_.back().end = engine.time().frameCount;
  }
  vt::Input& input = engine.service<vt::Input>();
  if (pointerDown_) input.push(vt::InputEvent(Type::PointerUp, input.pointerPosition()));
  if (fingersDown_) {
    input.push(vt::InputEvent(Type::FingerUp, {}, kSecondFinger));
    input.push(vt::InputEvent(Type::FingerUp, {}, kFirstFinger));
  }
  pointerDown_ = false;
  fingersDown_ = false;
}
