#pragma once

namespace vt {
class Engine;
class GameObject;
}  // namespace vt

/// The battle summary: over everything, the outcome and its time, the totals as six large
/// figures, and two charts over battle minutes (pathogens and immune cells; each organ's
/// health, in the organ's colour with its name in a legend); "back" closes it. Made from what
/// BattleTimeline recorded, so its figures are the report's `totals`.
namespace SummaryPanel {

/// Name of the summary's own canvas (a top-level object).
inline constexpr const char* kName = "Summary";
/// Its drawing order: above the battle HUD and its panels.
inline constexpr int kSortingOrder = 100;

/// Opens the summary of the battle in the active scene (or returns the one already open);
/// null outside a battle.
vt::GameObject* open(vt::Engine& engine);

}  // namespace SummaryPanel
