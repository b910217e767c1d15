#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vt {

class GameObject;

/// A key-frame event: at `time` seconds into the clip, `function` is sent with `parameter` to
/// every component of the animated object (Component::onAnimationEvent).
struct AnimationEvent {
  float time = 0.0f;
  std::string function;
  float parameter = 0.0f;
};

/// An authored animation: a duration, whether it loops, a pose function that sets the object's
/// look for a normalised time in [0, 1], and its key-frame events in time order.
struct AnimationClip {
  std::string name;
  float duration = 1.0f;
  bool loop = false;
  std::function<void(GameObject& object, float normalizedTime)> pose;
  std::vector<AnimationEvent> events;
};

}  // namespace vt
