#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"

namespace vt {

/// The states, parameters and transitions an Animator plays. Authored by content and shared
/// between animators (found by resource path like any other resource).
struct AnimatorController {
  enum class ParameterType { Bool, Float, Int, Trigger };

  struct Parameter {
    std::string name;
    ParameterType type = ParameterType::Bool;
    float defaultValue = 0.0f;
  };

  /// One state plays one clip, at a speed multiplied by a float parameter when one is named.
  struct State {
    std::string name;
    AnimationClip clip;
    float speed = 1.0f;
    std::string speedParameter;
  };

  /// A condition on a parameter: bool equal to `value` != 0, trigger set, or float/int
  /// compared with `threshold`.
  struct Condition {
    enum class Mode { If, IfNot, Greater, Less, Equals };
    std::string parameter;
    Mode mode = Mode::If;
    float threshold = 0.0f;
  };

  /// From `from` (empty: any state) to `to` when every condition holds and, with
  /// `exitTime` >= 0, once the source state has played that fraction of its clip.
  struct Transition {
    std::string from;
    std::string to;
    std::vector<Condition> conditions;
    float exitTime = -1.0f;
  };

  std::vector<Parameter> parameters;
  std::vector<State> states;
  std::vector<Transition> transitions;
  /// The state entered when the animator starts; the first state when empty.
  std::string defaultState;

  /// Index of a state by name, or -1.
  int stateIndex(const std::string& name) const;
};

}  // namespace vt
