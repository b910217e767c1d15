/*
 * Paints the body's pictures into the engine's sprite atlas, where other code finds them by path.
 * ensurePainted is the way in: it has the HUD's icons painted, stops if the band is already in the
 * atlas, and otherwise paints the nine beds, the band and two pulse traces. Bed sizes come from
 * OrganLayout, so a changed field changes its picture too.
 */
#include "content/body/BodySprites.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "content/body/OrganLayout.h"
#include "platform/core/Engine.h"
#include "platform/render/SpriteAtlas.h"

namespace BodySprites {
namespace {
using vt::Color;
using vt::Painter;
using vt::Vec2;

// Beds are sized in map units and converted with this. The same figure goes to the atlas, so
// changing it alters sharpness but not size on the map, apart from the fixed 8-pixel margin.
constexpr float kBedPixelsPerUnit = 48.0f;
// Height of both trace icons in pixels and also their pixels per unit, which makes them one unit
// high.
constexpr float kIconPixels = 96.0f;

struct Bed {
  // Points at a field of OrganLayout and doesn't own it.
  const OrganLayout::Field* field;
  uint32_t hue;
};

// The organ beds: a soft rim in the organ's hue under its cells. Drawn white-leaning so that
// the grey level a controller sets darkens them visibly down to black.
void paintBed(vt::SpriteAtlas& atlas, const Bed& bed) {
  // The bed reaches 0.55 units past the field on every side, so the outer cells still lie on it. A
  // radiusx of 1 gives rx = 1.55 and a width of ceil(2 * 1.55 * 48) + 8 = 149 + 8 = 157 pixels;
  // the extra 8 keep the ellipse's edge off the picture's border.
  const float rx = bed.field->radiusx + 0.55f;
  const float ry = bed.field->radiusy + 0.55f;
  const int width = static_cast<int>(std::ceil(2.0f * rx * kBedPixelsPerUnit)) + 8;
  const int height = static_cast<int>(std::ceil(2.0f * ry * kBedPixelsPerUnit)) + 8;
  const Color hue = Color::hex(bed.hue);
  atlas.paint(std::string(kBedPrefix) + bed.field->name, width, height, kBedPixelsPerUnit,
              [=](Painter& p) {
                const Vec2 c{width * 0.5f, height * 0.5f};
                const Vec2 radii{rx * kBedPixelsPerUnit, ry * kBedPixelsPerUnit};
                p.fillEllipse(c, radii, 0.0f, hue.shade(-0.45f).withAlpha(0.85f));
                // The lighter ellipse covers 93% of the darker one's radii, which leaves the outer
                // 7% visible as the rim.
                p.fillEllipse(c, radii * 0.93f, 0.0f, hue.shade(-0.15f).withAlpha(0.9f));
                // An off-centre glow that fades to zero alpha of the same hue, so it ends without
                // a visible edge.
                p.radialGradient(c + Vec2{-radii.x * 0.3f, -radii.y * 0.3f}, radii.x * 0.8f,
                                 hue.shade(0.25f).withAlpha(0.5f), hue.withAlpha(0.0f));
              });
}

// 512 by 32 pixels at 64 per unit make a strip 8 units long and half a unit high, with a
// translucent dark edge around a brighter core.
void paintBand(vt::SpriteAtlas& atlas) {
  atlas.paint(kBand, 512, 32, 64.0f, [](Painter& p) {
    p.fillRoundedRect(0.0f, 4.0f, 512.0f, 28.0f, 12.0f, Color::hex(0x2A0838, 0.55f));
    p.fillRoundedRect(0.0f, 12.0f, 512.0f, 20.0f, 4.0f, Color::hex(0xB02CFF, 0.8f));
  });
}

// A pulse trace: the life indicator (shown turned) and, flat, on the defeat panel.
void paintTrace(Painter& p, float width, float height, bool flat, Color colour) {
  // Coordinates are fractions of the picture's size, so one routine serves both shapes. Line
  // thickness follows the height alone and isn't stretched in wide pictures.
  const float mid = height * 0.5f;
  if (flat) {
    p.line({width * 0.04f, mid}, {width * 0.96f, mid}, height * 0.06f, colour);
    return;
  }
  const std::array<Vec2, 7> points{Vec2{0.04f, 0.5f},  Vec2{0.36f, 0.5f}, Vec2{0.44f, 0.18f},
                                   Vec2{0.52f, 0.86f}, Vec2{0.6f, 0.5f},  Vec2{0.7f, 0.5f},
                                   Vec2{0.96f, 0.5f}};
  // Joins neighbouring points, so seven points give six lines; the `i + 1` bound keeps the last
  // access inside the array.
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    p.line({points[i].x * width, points[i].y * height},
           {points[i + 1].x * width, points[i + 1].y * height}, height * 0.07f, colour);
  }
}
}  // namespace

void ensurePainted(vt::Engine& engine) {
  HudSprites::ensurePainted(engine);
  vt::SpriteAtlas& atlas = engine.service<vt::SpriteAtlas>();
  // The band stands for the whole set: once it is found nothing below is painted again. A picture
  // added to this function is therefore covered by the same test.
  if (atlas.find(kBand)) return;
  const std::array<Bed, 9> beds{{{&OrganLayout::brain, 0xB8A4EC},
                                 {&OrganLayout::leftlung, 0xF39C88},
                                 {&OrganLayout::rightlung, 0xF39C88},
                                 {&OrganLayout::heart, 0xC4263E},
                                 {&OrganLayout::stomach, 0xF0883A},
                                 {&OrganLayout::liver, 0x9C4430},
                                 {&OrganLayout::leftkidney, 0xC27884},
                                 {&OrganLayout::rightkidney, 0xC27884},
                                 {&OrganLayout::intestine, 0xF4BA8C}}};
  for (const Bed& bed : beds) paintBed(atlas, bed);
  paintBand(atlas);
  const int icon = static_cast<int>(kIconPixels);
  // Twice as wide as high, 192 by 96 pixels; the flat trace below is four times as wide, 384 by
  // 96. The sizes given to paintTrace must match those given to the atlas.
  atlas.paint(kLifeIcon, icon * 2, icon, kIconPixels, [](Painter& p) {
    paintTrace(p, kIconPixels * 2.0f, kIconPixels, false, Color::hex(0x6CF0A0));
  });
  atlas.paint(kFlatline, icon * 4, icon, kIconPixels, [](Painter& p) {
    paintTrace(p, kIconPixels * 4.0f, kIconPixels, true, Color::hex(0x6CF0A0));
  });
}

}  // namespace BodySprites
