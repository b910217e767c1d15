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

/// Where the first macrophage and the first dendritic cell wait: beside the lymph node, on the
/// way to the first pathogen.
inline constexpr float kMacrophageX = -3.9f;
inline constexpr float kMacrophageY = -10.5f;
inline constexpr float kDendriticX = -4.4f;
inline constexpr float kDendriticY = -11.9f;

/// Places the first macrophage and the first dendritic cell under "thecell" and hands them and
/// the lymph node `lymph` to the guide on `canvas`.
void placeUnits(vt::GameObject& canvas, vt::GameObject* lymph);
/// Places the band of staphylococci that step 16 sends the dendritic cell to, under the antigen
/// container. They stand there from the start: the battle is judged won from 30 s on when no
/// pathogen is left, so the band must exist before the first one is killed, or the tutorial
/// would end as a victory halfway through its steps.
void placeBand(vt::GameObject& antigen);

/// Adds `tutorial_step` (the guide's current step) to the report, in the tutorial only.
void fill(vt::Engine& engine, nlohmann::json& report);

}  // namespace TutorialHud
