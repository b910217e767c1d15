#pragma once

#include <string>
#include <string_view>

namespace vt {
class Engine;
}

/// The procedural art of the four bacteria and their projectiles. Each bacterium type has its
/// silhouette (streptococcus a chain of beads, staphylococcus a grape cluster, plague bacillus a
/// capsule rod, helicobacter a curved spiral with a whip) and each variation its colour and mark
/// ("common" the type's own colour; "intelligent" blue with an eye dot; "velocity" yellow with
/// motion streaks; "aooc" magenta with an arrow notch; "dgrst" green with a shield ring).
/// Projectiles are small dark-red pellets shaped after their bacterium.
namespace BacteriaSprites {

/// Projectiles are drawn at about twice their shown size: 160 pixels make one map unit.
inline constexpr float kPixelsPerUnit = 160.0f;
/// Bacteria are shown larger than their collider (96 pixels make one map unit), so that each
/// silhouette still reads at the farthest zoom, where a map unit is 18 screen pixels.
inline constexpr float kBodyPixelsPerUnit = 96.0f;

/// "bullet/<projectile>", the resource path of a projectile sprite ("bullet/lianqiu_bullet").
std::string bulletPath(std::string_view projectile);

/// Paints the 20 variation sprites (at "varition/<type>/<type>_<variation>") and the 4
/// projectile sprites into the engine's atlas.
void paint(vt::Engine& engine);

}  // namespace BacteriaSprites
