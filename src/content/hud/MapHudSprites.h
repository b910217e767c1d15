#pragma once

namespace vt {
class Engine;
}

/// Pictures of the map gestures' HUD and markers, painted once per engine: the multi-select
/// button off and on, its hint arrow, the target dot, the selection rectangle, the long-press
/// circle and the selection count's ring.
namespace MapHudSprites {

inline constexpr const char* kMultisOff = "menuicon/selection_off";
inline constexpr const char* kMultisOn = "menuicon/selection";
inline constexpr const char* kPointer = "hud/pointer";
inline constexpr const char* kDot = "hud/dot";
inline constexpr const char* kRectangle = "hud/mulselect";
/// World sprite one map unit across, scaled by the press time.
inline constexpr const char* kToucher = "hud/toucher";
inline constexpr const char* kCountRing = "hud/selectedring";

/// Paints the pictures unless they exist.
void ensurePainted(vt::Engine& engine);

}  // namespace MapHudSprites
