#pragma once

namespace vt {
class Engine;
}

/// The procedural pictures of the widget gallery: an organ cell, a macrophage, a streptococcus
/// chain, an influenza virus, a faint vessel backdrop and a selection ring, under "gallery/".
namespace GallerySprites {

inline constexpr const char* kCell = "gallery/cell";
inline constexpr const char* kMacrophage = "gallery/macrophage";
inline constexpr const char* kStreptococcus = "gallery/streptococcus";
inline constexpr const char* kInfluenza = "gallery/influenza";
inline constexpr const char* kVessels = "gallery/vessels";
inline constexpr const char* kRing = "gallery/ring";

/// Paints them into the engine's atlas.
void registerWith(vt::Engine& engine);

}  // namespace GallerySprites
