#pragma once

#include <string_view>

#include "platform/render/Color.h"
#include "platform/render/Painter.h"

namespace vt {
class Engine;
}

/// The procedural art of the four viruses and of the organ cells they infect.
/// Each virus type has its silhouette (coxsackie a faceted icosahedron, hepatitis B a sphere with
/// short studs, rabies a bullet, influenza a sphere ringed with spikes) and its own colour; each
/// variation its colour and mark as for every pathogen ("intelligent" blue with an eye dot,
/// "velocity" yellow with motion streaks, "aooc" magenta with an arrow notch, "dgrst" green with
/// a shield ring). An infected organ cell is drawn over with a dashed, sickly rim, a swollen
/// dark core and the silhouette of the virus inside.
namespace VirusSprites {

/// Virus sprites are shown at 0.8 map units (120 pixels a unit), so that each silhouette still
/// reads at the farthest zoom, where a map unit is 18 screen pixels.
inline constexpr float kPixelsPerUnit = 120.0f;

/// The colour a variation gives a pathogen's body, or `base` for "common".
vt::Color variationColour(std::string_view variation, const vt::Color& base);
/// Paints the mark of `variation` around a round body of `radius` pixels at `centre`.
void paintVariationMark(vt::Painter& p, std::string_view variation, vt::Vec2 centre, float radius);

/// Paints every variation of the four viruses and of the reserved type "v_hiv" (at
/// "varition/<type>/<type>_<suffix>") and their infected-cell marks (at
/// `Infectedcellmark::spritePath`) into the engine's atlas.
void paint(vt::Engine& engine);

}  // namespace VirusSprites
