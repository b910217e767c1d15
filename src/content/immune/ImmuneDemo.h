#pragma once

namespace vt {
class Engine;
}

/// "Immunefight": the first streptococcus stage with a small streptococcus colony right beside
/// the lymph node, so that the first cells raised meet it at once (a scene to watch the immune
/// cells' detection and projectiles).
namespace ImmuneDemo {

/// Scene name.
inline constexpr const char* kName = "Immunefight";

/// Places the colony beside the lymph node of the scene being built and brings the camera close.
void addColony(vt::Engine& engine);

}  // namespace ImmuneDemo
