#include "content/hud/HudSprites.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/core/Engine.h"
#include "platform/render/SpriteAtlas.h"

namespace HudSprites {
namespace {
using vt::Color;
using vt::Painter;
using vt::Vec2;

constexpr float kPi = std::numbers::pi_v<float>;
// Icons are drawn at twice their shown size (about 48 canvas units on the HUD).
constexpr int kIcon = 96;
// Centre of the square; it is half of `kIcon`, so the two must change together.
constexpr Vec2 kMid{48.0f, 48.0f};

// Shifted 3 pixels down, so that it shows more below the icon; painters call it first to keep it
// behind their shapes.
void shadow(Painter& p) { p.halo(kMid + Vec2{0.0f, 3.0f}, 40.0f, 0.35f); }

// Antibiotic: a two-tone capsule lying diagonally.
void capsule(Painter& p) {
  shadow(p);
  Vec2 a{26.0f, 70.0f}, b{70.0f, 26.0f};
  // The light line runs the full length and the red one then covers the half from `a` to the
  // middle. The end circles have radius 15, half the line width, which makes the ends round.
  p.line(a, b, 30.0f, Color::hex(0xF4EBDD));
  p.line(a, kMid, 30.0f, Color::hex(0xD8364A));
  p.fillCircle(a, 15.0f, Color::hex(0xD8364A));
  p.fillCircle(b, 15.0f, Color::hex(0xF4EBDD));
  // The seam runs at right angles to the capsule, across the point where the colours meet.
  p.line(kMid + Vec2{-10.0f, -10.0f}, kMid + Vec2{10.0f, 10.0f}, 2.5f, Color::hex(0x7A1626, 0.7f));
  p.highlight(a + Vec2{-4.0f, -4.0f}, 10.0f);
}

// Antivirotic: a round blue tablet with a cross groove.
void tablet(Painter& p) {
  shadow(p);
  p.fillCircle(kMid, 34.0f, Color::hex(0x3C7FD8));
  p.ring(kMid, 34.0f, 3.0f, Color::hex(0x1E4C8C));
  p.line(kMid + Vec2{-22.0f, 0.0f}, kMid + Vec2{22.0f, 0.0f}, 5.0f, Color::hex(0x1E4C8C));
  p.line(kMid + Vec2{0.0f, -22.0f}, kMid + Vec2{0.0f, 22.0f}, 5.0f, Color::hex(0x1E4C8C));
  p.highlight(kMid + Vec2{-12.0f, -12.0f}, 14.0f);
}

// Anticarcinogen: a violet hexagon with a ring.
void hexagon(Painter& p) {
  shadow(p);
  std::array<Vec2, 6> points;
  for (size_t i = 0; i < points.size(); ++i) {
    // Corners lie 60 degrees apart, starting on the right: the first is (84, 48), the second about
    // (66, 79).
    float angle = static_cast<float>(i) * kPi / 3.0f;
    points[i] = kMid + Vec2{std::cos(angle), std::sin(angle)} * 36.0f;
  }
  p.fillPolygon(points, Color::hex(0x8E4CC8));
  p.ring(kMid, 15.0f, 5.0f, Color::hex(0xE6D2FA));
  p.highlight(kMid + Vec2{-12.0f, -12.0f}, 14.0f);
}

// Febrifuge: an ice-blue drop with a downward arrow (it cools).
void drop(Painter& p) {
  shadow(p);
  // The triangle's base runs from x 24 to 72 at y 52. The circle below is about as wide at that
  // height (24.3 to 71.7), so the outline passes smoothly from tip to belly.
  std::array<Vec2, 3> tip{Vec2{48.0f, 8.0f}, Vec2{24.0f, 52.0f}, Vec2{72.0f, 52.0f}};
  p.fillPolygon(tip, Color::hex(0x5CC8E8));
  p.fillCircle({48.0f, 60.0f}, 25.0f, Color::hex(0x5CC8E8));
  p.line({48.0f, 40.0f}, {48.0f, 72.0f}, 5.0f, Color::white());
  std::array<Vec2, 3> head{Vec2{36.0f, 64.0f}, Vec2{60.0f, 64.0f}, Vec2{48.0f, 78.0f}};
  p.fillPolygon(head, Color::white());
  p.highlight({38.0f, 50.0f}, 10.0f);
}

// Epinephrine: an orange syringe.
void syringe(Painter& p) {
  shadow(p);
  Vec2 a{22.0f, 74.0f}, b{64.0f, 32.0f};
  p.line(a, b, 20.0f, Color::hex(0xF5F0E6));
  // The filling is 12 wide inside a barrel of 20, which leaves a light wall of 4 on each side, and
  // it stops short of both ends.
  p.line(a + Vec2{6.0f, -6.0f}, b + Vec2{-10.0f, 10.0f}, 12.0f, Color::hex(0xF08A24));
  p.line(b, b + Vec2{20.0f, -20.0f}, 3.5f, Color::hex(0xC8C8D0));
  p.line(a + Vec2{-8.0f, -8.0f}, a + Vec2{8.0f, 8.0f}, 6.0f, Color::hex(0x8C8C96));
}

// A heart of `colour` with the upper-left highlight.
void heartShape(Painter& p, const Color& colour) {
  shadow(p);
  p.fillCircle({34.0f, 38.0f}, 18.0f, colour);
  p.fillCircle({62.0f, 38.0f}, 18.0f, colour);
  std::array<Vec2, 3> point{Vec2{17.0f, 44.0f}, Vec2{79.0f, 44.0f}, Vec2{48.0f, 80.0f}};
  p.fillPolygon(point, colour);
  p.highlight({30.0f, 30.0f}, 10.0f);
}

// Betaloc: a pink heart crossed by a slowing wave.
void calmheart(Painter& p) {
  heartShape(p, Color::hex(0xE0607A));
  // Drawn over the finished heart: level, up 10 pixels to a peak at the middle, down and level
  // again.
  p.line({22.0f, 52.0f}, {40.0f, 52.0f}, 4.0f, Color::white());
  p.line({40.0f, 52.0f}, {48.0f, 42.0f}, 4.0f, Color::white());
  p.line({48.0f, 42.0f}, {56.0f, 52.0f}, 4.0f, Color::white());
  p.line({56.0f, 52.0f}, {74.0f, 52.0f}, 4.0f, Color::white());
}

// CT: a scanner ring with a sweeping beam.
void scanner(Painter& p) {
  shadow(p);
  p.fillCircle(kMid, 36.0f, Color::hex(0x2A3A4C));
  p.ring(kMid, 34.0f, 6.0f, Color::hex(0xB8D4E8));
  p.dashedRing(kMid, 22.0f, 3.0f, 12, 0.55f, Color::hex(0x6FE0C8));
  p.line(kMid, kMid + Vec2{20.0f, -20.0f}, 4.0f, Color::hex(0x6FE0C8));
  p.fillCircle(kMid, 5.0f, Color::hex(0x6FE0C8));
}

// The tick is two strokes meeting at (44, 64). Like the empty mark, it has no shadow.
void markOn(Painter& p) {
  p.fillCircle(kMid, 32.0f, Color::hex(0x3FB868));
  p.line({30.0f, 50.0f}, {44.0f, 64.0f}, 8.0f, Color::white());
  p.line({44.0f, 64.0f}, {68.0f, 34.0f}, 8.0f, Color::white());
}

// A ring without a filling, so the row's background shows through.
void markOff(Painter& p) { p.ring(kMid, 30.0f, 6.0f, Color::hex(0xB0A0A8)); }

void coin(Painter& p) {
  shadow(p);
  p.fillCircle(kMid, 36.0f, Color::hex(0xE8B828));
  p.ring(kMid, 28.0f, 4.0f, Color::hex(0xB08010));
  p.line({48.0f, 30.0f}, {48.0f, 66.0f}, 6.0f, Color::hex(0xB08010));
  p.highlight({36.0f, 34.0f}, 16.0f);
}

// Protein: a teal chain of three linked beads (an amino acid chain).
void protein(Painter& p) {
  shadow(p);
  Color teal = Color::hex(0x2CC4B4);
  // The links come first so that the beads cover their ends.
  p.line({26.0f, 66.0f}, {48.0f, 32.0f}, 6.0f, Color::hex(0x1A8078));
  p.line({48.0f, 32.0f}, {70.0f, 66.0f}, 6.0f, Color::hex(0x1A8078));
  for (Vec2 c : {Vec2{26.0f, 66.0f}, Vec2{48.0f, 32.0f}, Vec2{70.0f, 66.0f}}) {
    p.fillCircle(c, 16.0f, teal);
    p.highlight(c + Vec2{-5.0f, -5.0f}, 7.0f);
  }
}

void thermometer(Painter& p) {
  shadow(p);
  p.line({48.0f, 14.0f}, {48.0f, 62.0f}, 18.0f, Color::hex(0xF2ECEC));
  p.fillCircle({48.0f, 70.0f}, 16.0f, Color::hex(0xF2ECEC));
  // The red column is narrower than the tube and begins at y 30 instead of 14, so the tube looks
  // partly filled. The red bulb of radius 11 leaves a 5-pixel rim of the light one.
  p.line({48.0f, 30.0f}, {48.0f, 66.0f}, 8.0f, Color::hex(0xE04030));
  p.fillCircle({48.0f, 70.0f}, 11.0f, Color::hex(0xE04030));
}

void heart(Painter& p) { heartShape(p, Color::hex(0xD8283E)); }

void medicinebox(Painter& p) {
  shadow(p);
  p.fillRoundedRect(12.0f, 22.0f, 84.0f, 80.0f, 12.0f, Color::hex(0xF4F0EA));
  p.fillRoundedRect(34.0f, 12.0f, 62.0f, 26.0f, 5.0f, Color::hex(0xC8C0B8));
  // The two bars cross at (48, 52) and are equally long, forming an even cross.
  p.line({48.0f, 36.0f}, {48.0f, 68.0f}, 10.0f, Color::hex(0xD8283E));
  p.line({32.0f, 52.0f}, {64.0f, 52.0f}, 10.0f, Color::hex(0xD8283E));
}

// A lavender brain: two lobes with folds.
void brain(Painter& p) {
  p.halo(kMid + Vec2{0.0f, 4.0f}, 42.0f, 0.5f);
  Color lobe = Color::hex(0xC4AEEE);
  Color fold = Color::hex(0x7E62B8);
  // The lobes share one colour and overlap in the middle, so the fold at x 48 is what separates
  // them. The smaller folds on the right mirror those on the left about that line.
  p.fillEllipse({34.0f, 48.0f}, {24.0f, 30.0f}, 0.0f, lobe);
  p.fillEllipse({62.0f, 48.0f}, {24.0f, 30.0f}, 0.0f, lobe);
  p.line({48.0f, 22.0f}, {48.0f, 76.0f}, 3.0f, fold);
  p.line({24.0f, 40.0f}, {38.0f, 46.0f}, 3.0f, fold);
  p.line({28.0f, 60.0f}, {40.0f, 56.0f}, 3.0f, fold);
  p.line({58.0f, 46.0f}, {72.0f, 40.0f}, 3.0f, fold);
  p.line({56.0f, 56.0f}, {68.0f, 60.0f}, 3.0f, fold);
  p.highlight({30.0f, 32.0f}, 12.0f);
}

using PaintFn = void (*)(Painter&);
}  // namespace

void ensurePainted(vt::Engine& engine) {
  vt::SpriteAtlas& atlas = engine.service<vt::SpriteAtlas>();
  if (atlas.find("medicineicon/med_0")) return;
  constexpr std::array<PaintFn, 7> medicines{capsule, tablet,    hexagon, drop,
                                             syringe, calmheart, scanner};
  for (size_t n = 0; n < medicines.size(); ++n) {
    atlas.paint("medicineicon/med_" + std::to_string(n), kIcon, kIcon, 100.0f,
                [paint = medicines[n]](Painter& p) { paint(p); });
  }
  const std::array<std::pair<const char*, PaintFn>, 7> others{{{"medicineicon/medi_true", markOn},
                                                               {"medicineicon/medi_false", markOff},
                                                               {kCoin, coin},
                                                               {kProtein, protein},
                                                               {kThermometer, thermometer},
                                                               {kHeart, heart},
                                                               {kMedicineBox, medicinebox}}};
  for (const auto& [path, paint] : others) {
    atlas.paint(path, kIcon, kIcon, 100.0f, paint);
  }
  // Shown on the map: 48 pixels per unit make it 2 units across.
  atlas.paint(kBrainButton, kIcon, kIcon, 48.0f, [](Painter& p) { brain(p); });
  // The hints' fingertip: a warm glow, a white ring, a gold dot.
  atlas.paint(kFingertip, 128, 128, 2.0f, [](Painter& p) {
    const vt::Vec2 c{64.0f, 64.0f};
    p.radialGradient(c, 60.0f, Color::hex(0xFFD34D, 0.55f), Color::hex(0xFFD34D, 0.0f));
    p.ring(c, 40.0f, 6.0f, Color::hex(0xFFFFFF, 0.95f));
    p.fillCircle(c, 18.0f, Color::hex(0xFFD34D));
  });
}

}  // namespace HudSprites
