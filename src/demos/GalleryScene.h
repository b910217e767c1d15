#pragma once

namespace vt {
class Engine;
}

/// The widget gallery: every presentation widget on one screen over a small map (organ cells,
/// drifting pathogens under the fog of war, a macrophage that clears it), with text in
/// Chinese, English, Russian, Japanese and Korean. The windowed game opens it until the menus
/// exist.
namespace GalleryScene {

inline constexpr const char* kName = "Gallery";

/// Registers the scene and its sprites.
void registerWith(vt::Engine& engine);

}  // namespace GalleryScene
