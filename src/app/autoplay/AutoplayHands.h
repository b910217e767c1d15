#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/core/Vec.h"
#include "platform/input/InputEvent.h"

namespace vt {
class Engine;
}

/// The autoplayer's fingers: gestures turned into the raw input events a touch screen gives,
/// fed to the engine's input one frame at a time. Positions are screen pixels (origin
/// bottom-left, y up). Every press is written down, so a test can check that each one landed
/// on the screen and on what it meant to press.
class AutoplayHands {
 public:
  /// One press or touch the hands made: where, at which frame, what it aimed at (`element`:
  /// the scene path of the interface element meant, "" for the map), and what the interface's
  /// hit test found there when it was made ("" for none: the press reached the map).
  struct Press {
    vt::Vec2 at;
    int frame = 0;
    std::string aim;
    std::string element;
    std::string hit;
  };

  /// One gesture (a tap, a hold, a pan or a two-finger press): the frames of its first press
  /// and of its lift-off (-1 while a finger is still down), and what it aimed at.
  struct Gesture {
    int start = 0;
    int end = -1;
    std::string aim;
  };

  /// Frames the hands rest after each lift-off before they can press again (at least the
  /// gesture's own four).
  void setRest(int frames) { rest_ = frames; }
  /// Whether a gesture is still under way.
  bool busy() const { return !steps_.empty(); }
  /// A short tap: down, held three frames without moving, up. `element` names the interface
  /// element meant ("" for the map).
  void tap(vt::Vec2 at, const std::string& aim, const std::string& element = {});
  /// A press held still for `frames` frames (a long press from 30 frames on), then up.
  void hold(vt::Vec2 at, int frames, const std::string& aim);
  /// A fast one-finger drag from `from` to `to` (a pan of the map), then up.
  void drag(vt::Vec2 from, vt::Vec2 to);
  /// Two fingers down at `a` and `b`, held still a few frames, lifted together.
  void twoFingers(vt::Vec2 a, vt::Vec2 b, const std::string& aim);
  /// Two fingers down at `a` and `b` that slide together to `a2` and `b2` over `frames`
  /// frames (a pinch: together zooms out, apart zooms in), then lift.
  void pinch(vt::Vec2 a, vt::Vec2 b, vt::Vec2 a2, vt::Vec2 b2, int frames);
  /// Does nothing for `frames` frames.
  void wait(int frames);

  /// Pushes the events of this frame's step into the engine's input (for the next frame).
  void act(vt::Engine& engine);
  /// Drops the gestures not yet made and lifts whatever is down: the pointer and both fingers.
  void letGo(vt::Engine& engine);

  const std::vector<Press>& presses() const { return presses_; }
  const std::vector<Gesture>& gestures() const { return gestures_; }
  /// Gestures begun at `frame` or later.
  int gesturesSince(int frame) const;

 private:
  // Where a step stands in its gesture.
  enum class Mark { Within, Begins, Ends };
  struct Step {
    std::vector<vt::InputEvent> events;
    std::string aim;
    std::string element;
    Mark mark = Mark::Within;
  };
  void add(std::vector<vt::InputEvent> events, const std::string& aim = {},
           const std::string& element = {}, Mark mark = Mark::Within);
  // The lift-off that ends a gesture, then the rest after it.
  void lift(std::vector<vt::InputEvent> events);

  std::deque<Step> steps_;
  // Whether the pointer or the two fingers are down now.
  bool pointerDown_ = false;
  bool fingersDown_ = false;
  std::vector<Press> presses_;
  std::vector<Gesture> gestures_;
  int rest_ = 0;
};
