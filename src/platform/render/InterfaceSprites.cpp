/*
 * Registers the interface pictures with the atlas, each as a name, a size and a callback that
 * draws it with a Painter. Most use plain white so a tint shows unchanged, while the knob brings
 * its own shades.
 */
#include "platform/render/InterfaceSprites.h"

#include "platform/render/SpriteAtlas.h"

namespace vt::InterfaceSprites {

void addTo(SpriteAtlas& atlas) {
  const Color white = Color::white();
  // Panels are drawn at twice their usual on-screen corner size and sliced, so any size works.
  atlas.paint("ui/panel", 96, 96, 100.0f,
              [white](Painter& p) { p.fillRoundedRect(0.0f, 0.0f, 96.0f, 96.0f, 28.0f, white); },
              {0.5f, 0.5f}, {32, 32, 32, 32});
  // The radius of 24 is half the height, so both ends are half circles.
  atlas.paint("ui/pill", 96, 48, 100.0f,
              [white](Painter& p) { p.fillRoundedRect(0.0f, 0.0f, 96.0f, 48.0f, 24.0f, white); },
              {0.5f, 0.5f}, {24, 24, 24, 24});
  atlas.paint("ui/round", 128, 128, 100.0f, [white](Painter& p) {
    p.fillCircle({64.0f, 64.0f}, 63.0f, white);
  });
  atlas.paint("ui/knob", 128, 128, 100.0f, [](Painter& p) {
    // Order matters: the dark halo goes first so the disc covers its middle, and the rim and
    // highlight go on top.
    p.halo({64.0f, 66.0f}, 52.0f, 0.5f);
    p.fillCircle({64.0f, 64.0f}, 50.0f, Color::hex(0xE8E4F0));
    p.ring({64.0f, 64.0f}, 47.0f, 5.0f, Color::hex(0xFFFFFF));
    p.highlight({64.0f, 64.0f}, 50.0f, 0.8f);
  });
  atlas.paint("ui/ring", 128, 128, 100.0f, [white](Painter& p) {
    p.ring({64.0f, 64.0f}, 60.0f, 4.0f, white);
  });
  atlas.paint("ui/glow", 128, 128, 100.0f, [white](Painter& p) {
    // Both ends are white, so only the alpha fades and the edge does not darken.
    p.radialGradient({64.0f, 64.0f}, 64.0f, white, white.withAlpha(0.0f));
  });
}

}  // namespace vt::InterfaceSprites
