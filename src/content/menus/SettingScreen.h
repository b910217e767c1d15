#pragma once

namespace vt {
class Engine;
}

/// The settings scene "Settingface": the volume slider "Canvas/Frame/volume/slider", the
/// current language "Canvas/Frame/language/current" that opens the list
/// "Canvas/Frame/languages" of entries ".../Content/langCN" .. "langTY", and the back button
/// "Canvas/Frame/header/back".
namespace SettingScreen {

inline constexpr const char* kName = "Settingface";

/// Registers the scene.
void registerWith(vt::Engine& engine);

}  // namespace SettingScreen
