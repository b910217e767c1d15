#pragma once

#include "platform/core/Vec.h"

/// The tutorial's steps by what each asks of its player (the index of the step's dialog), shared
/// by the tutorial, its HUD and whoever plays it. Steps 0 to 8 show the HUD and end with the
/// next button; the map's gestures are on from the first map step.
namespace TutorialSteps {
/// Select the first macrophage (shown again while it is not selected).
inline constexpr int kSelectMacrophage = 9;
inline constexpr int kSelectMacrophageAgain = 10;
/// Send it at the first pathogen.
inline constexpr int kAttack = 11;
/// A long press on open ground drops the selection.
inline constexpr int kLongPress = 12;
/// Select the first dendritic cell (shown again while it is not selected).
inline constexpr int kSelectDendritic = 14;
inline constexpr int kSelectDendriticAgain = 15;
/// Send the dendritic cell into the band of green staphylococci to catch a marker.
inline constexpr int kCatchMarker = 16;
/// Send the marker carrier home to the lymph node.
inline constexpr int kSendHome = 17;
/// Tap the lymph node to open its panel.
inline constexpr int kOpenLymph = 18;
/// Buy two B cells.
inline constexpr int kRaiseBcells = 19;
/// The multi-select button and a rectangle over the cells.
inline constexpr int kMultiSelect = 20;
/// Send the selection to the ring: the tutorial's last order.
inline constexpr int kOrder = 21;

/// Where step kCatchMarker sends the dendritic cell: the middle of the band (map units).
inline constexpr vt::Vec2 kCatchPoint{-2.439f, -9.71f};
}  // namespace TutorialSteps
