#pragma once

namespace vt {
class Engine;
}

/// The skirmish setup scene "Skirmishface": the three class panels
/// "Canvas/Frame/types/breed0" .. "breed2", the difficulty slider
/// "Canvas/Frame/difficulty/slider", the start button "Canvas/Frame/start" and the back button
/// "Canvas/Frame/header/back"; the parameter bag "CloudBag".
namespace SkirmishScreen {

inline constexpr const char* kName = "Skirmishface";

/// Registers the scene.
void registerWith(vt::Engine& engine);

}  // namespace SkirmishScreen
