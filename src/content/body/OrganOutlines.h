#pragma once

namespace vt {
class Engine;
}  // namespace vt

/// A soft dark bed under every organ field and a thin pale membrane around it. The bed lifts
/// each organ (the dusky kidneys above all) off the pink body; the membrane is drawn above the
/// units, so a crowd of 100 and more pathogens on an organ never hides where the organ is.
namespace OrganOutlines {

/// Sorting orders: the bed under the organ cells (order 0), the membrane above the pathogens
/// (order 5) and their shots, under the selection circle.
inline constexpr int kBedOrder = -5;
inline constexpr int kMembraneOrder = 8;

/// Paints one bed and one membrane per organ field ("organ/bed/<field>",
/// "organ/membrane/<field>") and the dead cells' pictures.
void paint(vt::Engine& engine);
/// Places them on the map, under the top-level object "organoutlines" (apart from "organs",
/// whose children are the organs), which also carries the battle's DeadCellLooks.
void build();

}  // namespace OrganOutlines
