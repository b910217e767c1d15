#pragma once

namespace vt {
class Engine;
}

/// The ends of a battle: the button of the victory panel (template "victorybtn", which the
/// commander puts on its panel "win") and the defeat panel (template "diepanel", which the
/// organs raise under the battle HUD). Both lead back to the screen the battle came from.
namespace OutcomePanels {

inline constexpr const char* kVictoryButton = "victorybtn";
inline constexpr const char* kDefeatPanel = "diepanel";

/// Registers both templates (replacing the battle's placeholder "victorybtn").
void registerWith(vt::Engine& engine);

}  // namespace OutcomePanels
