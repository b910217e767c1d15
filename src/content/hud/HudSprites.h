#pragma once

namespace vt {
class Engine;
}

/// The battle HUD's pictures: the seven medicine icons "medicineicon/med_0".."med_6", the row
/// marks "medicineicon/medi_true" / "medi_false", and the HUD symbols below.
namespace HudSprites {

inline constexpr const char* kCoin = "hud/coin";
inline constexpr const char* kProtein = "hud/protein";
inline constexpr const char* kThermometer = "hud/thermometer";
inline constexpr const char* kHeart = "hud/heart";
inline constexpr const char* kMedicineBox = "hud/medicinebox";
/// The map's brain button (2 map units across).
inline constexpr const char* kBrainButton = "hud/brain";
/// The fingertip of the tutorial's and the pinch hint's gestures.
inline constexpr const char* kFingertip = "hud/fingertip";

/// Paints them once per engine (later calls do nothing).
void ensurePainted(vt::Engine& engine);

}  // namespace HudSprites
