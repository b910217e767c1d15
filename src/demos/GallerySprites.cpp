#include "demos/GallerySprites.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "content/battle/VesselPainter.h"
#include "platform/core/Engine.h"
#include "platform/render/SpriteAtlas.h"

namespace GallerySprites {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;
using vt::Color;
using vt::Painter;
using vt::Vec2;

// Sprites are drawn at twice their shown size: 128 pixels make one world unit.
constexpr float kPixelsPerUnit = 128.0f;

const VesselPainter::Style kVessel{
    Color::hex(0xFF8FA0, 0.16f), Color::hex(0xFFC0CA, 0.12f), 0.35f, 0.5f, 0.45f, 0.72f};
}  // namespace

void registerWith(vt::Engine& engine) {
  vt::SpriteAtlas& atlas = engine.service<vt::SpriteAtlas>();

  // A rounded organ cell, white-based so each organ tints it with its own hue.
  atlas.paint(kCell, 96, 96, kPixelsPerUnit, [](Painter& p) {
    Vec2 c{48.0f, 48.0f};
    const float wobble[] = {0.03f, 0.02f};
    p.fillBlob(c, 42.0f, wobble, 0.7f, Color::hex(0xD8D0D4));
    p.fillBlob(c, 36.0f, wobble, 0.7f, Color::hex(0xF4EEF0));
    p.fillCircle(c + Vec2{3.0f, 4.0f}, 11.0f, Color::hex(0xB8A6B0));
    p.highlight(c, 40.0f, 0.6f);
  });

  // Macrophage: a large pale-cream amoeboid blob with pseudopods and a soft halo.
  atlas.paint(kMacrophage, 176, 176, kPixelsPerUnit, [](Painter& p) {
    Vec2 c{88.0f, 88.0f};
    p.halo(c, 66.0f, 0.5f);
    const float pods[] = {0.05f, 0.12f, 0.06f, 0.04f};
    p.fillBlob(c, 62.0f, pods, 1.3f, Color::hex(0xC9B98E));
    p.fillBlob(c, 56.0f, pods, 1.3f, Color::hex(0xF3E6BE));
    for (int i = 0; i < 7; ++i) {
      float a = i * 2.0f * kPi / 7.0f + 0.4f;
      p.fillCircle(c + Vec2{std::cos(a), std::sin(a)} * 30.0f, 5.0f, Color::hex(0xD9C894));
    }
    p.fillEllipse(c + Vec2{6.0f, 8.0f}, {20.0f, 15.0f}, 25.0f, Color::hex(0xA98E6A));
    p.highlight(c, 56.0f, 0.6f);
  });

  // A faint backdrop of branching vessels.
  atlas.paint(kVessels, 512, 512, 32.0f, [](Painter& p) {
    vt::Random random(11);
    VesselPainter::branch(p, random, {256.0f, 512.0f}, -kPi / 2.0f, 130.0f, 22.0f, 5, kVessel);
    VesselPainter::branch(p, random, {0.0f, 180.0f}, 0.2f, 110.0f, 16.0f, 4, kVessel);
    VesselPainter::branch(p, random, {512.0f, 330.0f}, kPi - 0.3f, 110.0f, 16.0f, 4, kVessel);
  });

  // The selection ring: a thin dashed circle.
  atlas.paint(kRing, 256, 256, kPixelsPerUnit, [](Painter& p) {
    p.dashedRing({128.0f, 128.0f}, 122.0f, 5.0f, 24, 0.6f, Color::white());
  });
}

}  // namespace GallerySprites
