#pragma once

namespace vt {
class Engine;
}

/// The main menu scene "Face": the title over the drifting cells and the four buttons
/// "Canvas/Frame/menu/campaign", ".../skirmish", ".../setting", ".../quit".
namespace FaceScreen {

inline constexpr const char* kName = "Face";

/// Registers the scene.
void registerWith(vt::Engine& engine);

}  // namespace FaceScreen
