#pragma once

namespace vt {
class Engine;
}

/// The game's icon as a scene: a macrophage over the body's vessels, filling a square screen.
/// The web build photographs it headless (`--scene Icon --window 512x512 --screenshot`) for
/// the page's icons.
namespace IconScene {

inline constexpr const char* kName = "Icon";

/// Registers the scene (the sprites are the gallery's and the immune cells').
void registerWith(vt::Engine& engine);

}  // namespace IconScene
