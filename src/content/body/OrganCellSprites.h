#pragma once

namespace vt {
class Engine;
}

/// The pictures of the organ cells: one living cell per organ in the organ's own hue (the
/// brain's five functions in five close lavender tints, each with its own nucleus mark), and
/// the dead mark shared by all, a shrunken grey cell with a dark cross. Painted at the paths
/// `Baseorgancell` asks for ("organcell/" + organ word or brain tag, "organcell/dead").
namespace OrganCellSprites {

/// Diameter of a living cell's body in its picture, in map units at scale 1.
inline constexpr float kCellDiameter = 42.0f / 128.0f;

/// Paints them into the engine's sprite atlas; battle scenes do it before their cells wake.
void registerWith(vt::Engine& engine);

}  // namespace OrganCellSprites
