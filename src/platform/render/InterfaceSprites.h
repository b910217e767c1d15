#pragma once

namespace vt {

class SpriteAtlas;

/// The engine's own interface pictures, white so that a colour tints them: "ui/panel" (rounded
/// panel, nine-sliced), "ui/pill" (fully rounded bar, nine-sliced), "ui/round" (disc),
/// "ui/knob" (glossy slider knob), "ui/ring" (thin circle), "ui/glow" (soft radial spot).
namespace InterfaceSprites {

/// Paints and adds them to `atlas`.
void addTo(SpriteAtlas& atlas);

}  // namespace InterfaceSprites
}  // namespace vt
