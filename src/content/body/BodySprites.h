#pragma once

#include "content/hud/HudSprites.h"

namespace vt {
class Engine;
}

/// The body's pictures besides its cells: one soft bed per organ field (the picture an organ
/// controller darkens; the brain's is the head), the brain-damage band, and the HUD's vital
/// sign icons, pause button and defeat panel art.
namespace BodySprites {

/// Resource paths.
inline constexpr const char* kBand = "body/killer";
/// The vital signs' icons are the HUD's own.
inline constexpr const char* kHeartIcon = HudSprites::kHeart;
inline constexpr const char* kThermoIcon = HudSprites::kThermometer;
inline constexpr const char* kLifeIcon = "hud/life";
inline constexpr const char* kFlatline = "hud/flatline";
/// "organbed/" + the organ field's name ("Heart", "leftlung", ...).
inline constexpr const char* kBedPrefix = "organbed/";

/// Paints them (and the HUD's icons) unless they are painted already.
void ensurePainted(vt::Engine& engine);

}  // namespace BodySprites
