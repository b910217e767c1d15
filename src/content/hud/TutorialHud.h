#pragma once

#include <nlohmann/json.hpp>

namespace vt {
class Engine;
class GameObject;
}  // namespace vt

/// The tutorial's pieces on the battle UI: the dialog panel with its text and next button, the
/// pointing arrow, the multi-select hint and the target ring on the map, handed to a
/// `TutorialController` added to `canvas`.
namespace TutorialHud {

/// Where the last step's target ring sits on the map (among the pathogens by the lungs).
inline constexpr float kTargetX = -2.0f;
inline constexpr float kTargetY = -8.6f;

/// Adds the controller to `canvas` and builds its pieces; the tutorial units are set later.
void build(vt::GameObject& canvas);

/// Adds `tutorial_step` (the guide's current step) to the report, in the tutorial only.
void fill(vt::Engine& engine, nlohmann::json& report);

}  // namespace TutorialHud
