#pragma once

#include <string>

namespace vt {
class Engine;
}

/// The procedural art of the immune side: the five immune cells (told apart by shape first:
/// a big amoeboid macrophage, a small grainy natural killer, a star-shaped dendritic cell, a
/// B cell ringed with antibodies, a spiky T cell), their panel pictures, the marker dot, the
/// detection rings shown on selection, the projectiles (tentacle, antenna, granule burst,
/// antibody, dart) and the lymph node.
namespace ImmuneSprites {

/// 160 pixels per map unit, as the pathogens are drawn.
inline constexpr float kPixelsPerUnit = 160.0f;

/// Sprite paths: "immune/<behaviour type>" for the cells, "immune/ring/<behaviour type>" for
/// the detection rings, and the fixed paths below.
std::string cellPath(const std::string& type);
std::string ringPath(const std::string& type);
inline constexpr const char* kTentacle = "immune/tentacle";
inline constexpr const char* kAntenna = "immune/antenna";
inline constexpr const char* kGranules = "immune/granules";
inline constexpr const char* kAntibody = "immune/antibody";
inline constexpr const char* kDart = "immune/dart";
inline constexpr const char* kMarkerDot = "immune/mhcdot";
inline constexpr const char* kLymph = "immune/lymph";
/// Panel icons of the waiting and alive counts (an hourglass, a heart).
inline constexpr const char* kQueueIcon = "immune/icon/queued";
inline constexpr const char* kAliveIcon = "immune/icon/alive";

/// Paints everything into the engine's atlas; `ringRadius(type)` gives each ring's radius in
/// map units at the ring object's scale 1.
void paint(vt::Engine& engine, float (*ringRadius)(const std::string& type));

}  // namespace ImmuneSprites
