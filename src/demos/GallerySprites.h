#pragma once

namespace vt {
class Engine;
}

/// The procedural pictures of the widget gallery: an organ cell, a macrophage, a faint vessel
/// backdrop and a selection ring, under "gallery/". Its pathogens are the battle's own.
namespace GallerySprites {

inline constexpr const char* kCell = "gallery/cell";
inline constexpr const char* kMacrophage = "gallery/macrophage";
inline constexpr const char* kVessels = "gallery/vessels";
inline constexpr const char* kRing = "gallery/ring";

/// Paints them into the engine's atlas.
void registerWith(vt::Engine& engine);

}  // namespace GallerySprites
