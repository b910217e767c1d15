/*
 * Draws the immune side's pictures with painter calls and files them in the engine's sprite atlas
 * under the paths other code looks up. Each cell has a drawing function that takes a scale, and a
 * table ties it to its type name, base size and rim colour. paint walks that table to make three
 * pictures per type (cell, enlarged panel picture, selection ring), then paints the projectiles,
 * icons and lymph node at fixed sizes. Shapes are layered from back to front, so the order of the
 * calls inside a drawing decides what stays visible.
 */
#include "content/immune/ImmuneSprites.h"

#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/SpriteAtlas.h"

namespace ImmuneSprites {
namespace {
using vt::Color;
using vt::Painter;
using vt::Vec2;

constexpr float kPi = 3.14159265f;

// The angle is in radians and the result is in picture pixels, since centre and radius are given
// in pixels.
Vec2 polar(Vec2 centre, float radius, float angle) {
  return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
}

// Rim colours: also the colours of the detection rings.
constexpr Color kMacrophageRim = Color::hex(0xC9A86A);
constexpr Color kKillerRim = Color::hex(0x6B6B7A);
constexpr Color kDendriticRim = Color::hex(0xB08FD8);
constexpr Color kBRim = Color::hex(0x3A6FE0);
constexpr Color kTRim = Color::hex(0x22C7D6);

// Coordinates are written for a 128-pixel picture and multiplied by s, so the centre is 64 at
// scale 1 and 96 in the 192-pixel panel picture. Changing the base size in the table means
// changing the centre here too.
void macrophage(Painter& p, float s) {
  Vec2 c{64.0f * s, 64.0f * s};
  const std::array<float, 4> wobble{0.16f, 0.1f, 0.07f, 0.04f};
  p.halo(c, 50.0f * s);
  // Both blobs share the same wobble and the same 0.4, so the smaller pale one follows the outline
  // of the larger and leaves an even rim.
  p.fillBlob(c, 52.0f * s, wobble, 0.4f, kMacrophageRim);
  p.fillBlob(c, 48.0f * s, wobble, 0.4f, Color::hex(0xF6EBCF));
  // A kidney-shaped nucleus and a few engulfed vesicles.
  p.fillEllipse(c + Vec2{6.0f, 4.0f} * s, Vec2{17.0f, 11.0f} * s, 25.0f, Color::hex(0xC79A5C));
  p.fillCircle(c + Vec2{-20.0f, 14.0f} * s, 5.5f * s, Color::hex(0xE2C99A));
  p.fillCircle(c + Vec2{-12.0f, -22.0f} * s, 4.5f * s, Color::hex(0xE2C99A));
  p.fillCircle(c + Vec2{24.0f, -16.0f} * s, 4.0f * s, Color::hex(0xE2C99A));
  p.highlight(c + Vec2{-6.0f, -6.0f} * s, 40.0f * s);
}

void killer(Painter& p, float s) {
  Vec2 c{44.0f * s, 44.0f * s};
  p.halo(c, 32.0f * s);
  p.fillCircle(c, 33.0f * s, kKillerRim);
  p.fillCircle(c, 30.0f * s, Color::hex(0xFBFBFD));
  const std::array<Vec2, 9> granules{Vec2{-12, -8}, Vec2{10, -14}, Vec2{15, 6},
                                     Vec2{-3, 14},  Vec2{-17, 8},  Vec2{2, -2},
                                     Vec2{-6, -19}, Vec2{19, -4},  Vec2{8, 18}};
  for (Vec2 g : granules) p.fillCircle(c + g * s, 3.6f * s, Color::hex(0x2A2030));
  p.highlight(c, 28.0f * s);
}

void dendritic(Painter& p, float s) {
  Vec2 c{64.0f * s, 64.0f * s};
  // The body is built over the dendrites: the star and the nucleus come later and hide the inner
  // ends of the lines, which all start at the centre.
  p.halo(c, 30.0f * s);
  // Seven long thin dendrites, each forking near its end.
  for (int k = 0; k < 7; ++k) {
    float a = static_cast<float>(k) * 2.0f * kPi / 7.0f + 0.3f;
    Vec2 mid = polar(c, 40.0f * s, a);
    p.line(c, mid, 6.0f * s, kDendriticRim);
    p.line(mid, polar(c, 58.0f * s, a + 0.18f), 3.2f * s, kDendriticRim);
    p.line(mid, polar(c, 56.0f * s, a - 0.2f), 3.2f * s, kDendriticRim);
  }
  std::vector<Vec2> star;
  for (int k = 0; k < 14; ++k) {
    // Points alternate between radius 30 and 17, half a dendrite step apart. The shared 0.3 offset
    // puts each outer point on a dendrite: k = 2 gives 2π/7 + 0.3, the angle of dendrite 1.
    float a = static_cast<float>(k) * kPi / 7.0f + 0.3f;
    star.push_back(polar(c, (k % 2 == 0 ? 30.0f : 17.0f) * s, a));
  }
  p.fillPolygon(star, Color::hex(0xEDE3FA));
  p.fillCircle(c, 10.0f * s, Color::hex(0x9A7BC4));
  p.highlight(c, 22.0f * s);
}

// The centre is passed in finished pixels while s scales only the body, so a caller can shrink the
// cell without moving it off the middle of its picture.
void roundCell(Painter& p, Vec2 c, float s, const Color& rim, const Color& fill) {
  p.halo(c, 32.0f * s);
  p.fillCircle(c, 33.0f * s, rim);
  p.fillCircle(c, 28.5f * s, fill);
  p.fillCircle(c + Vec2{2.0f, 2.0f} * s, 15.0f * s, fill.shade(-0.12f));
  p.highlight(c, 27.0f * s);
}

// Draws a stem of length size from base along angle, then two arms of three quarters that length,
// spread 0.6 radians to either side. Line widths follow size as well, so the shape keeps its
// proportions.
void ypiece(Painter& p, Vec2 base, float angle, float size, const Color& c) {
  Vec2 fork = polar(base, size, angle);
  p.line(base, fork, size * 0.32f, c);
  p.line(fork, polar(fork, size * 0.75f, angle + 0.6f), size * 0.28f, c);
  p.line(fork, polar(fork, size * 0.75f, angle - 0.6f), size * 0.28f, c);
}

void bcell(Painter& p, float s) {
  Vec2 c{48.0f * s, 48.0f * s};
  for (int k = 0; k < 8; ++k) {
    float a = static_cast<float>(k) * kPi / 4.0f + 0.2f;
    // With s = 1 the body's rim ends at 33 × 0.86 = 28.4, so stems starting at 30 stand just clear
    // of it, and their arms end near 44.7, inside the picture's half width of 48.
    ypiece(p, polar(c, 30.0f * s, a), a, 9.0f * s, kBRim);
  }
  roundCell(p, c, s * 0.86f, kBRim, Color::hex(0xF2F5FF));
}

void tcell(Painter& p, float s) {
  Vec2 c{48.0f * s, 48.0f * s};
  for (int k = 0; k < 14; ++k) {
    float a = static_cast<float>(k) * kPi / 7.0f;
    // The spikes start at 26, under the rim at 28.4 that roundCell paints afterwards, so no gap
    // shows at their roots.
    p.line(polar(c, 26.0f * s, a), polar(c, 40.0f * s, a), 4.0f * s, kTRim);
    p.fillCircle(polar(c, 40.0f * s, a), 3.0f * s, kTRim.shade(0.2f));
  }
  roundCell(p, c, s * 0.86f, kTRim, Color::hex(0xF0FEFF));
}

void ring(Painter& p, float radius, const Color& c) {
  Vec2 centre{radius + 4.0f, radius + 4.0f};
  p.dashedRing(centre, radius, 3.0f, 36, 0.55f, c);
}

struct Kind {
  const char* type;
  int size;
  std::function<void(Painter&, float)> body;
  Color rim;
};

// The order matters: paint pairs the entries by index with its list of panel pictures, so a type
// added or moved here needs the same change there.
const std::array<Kind, 5>& kinds() {
  static const std::array<Kind, 5> table{{{"macrophage", 128, macrophage, kMacrophageRim},
                                          {"naturalkiller", 88, killer, kKillerRim},
                                          {"dendritic", 128, dendritic, kDendriticRim},
                                          {"bcellpty", 96, bcell, kBRim},
                                          {"tcellpty", 96, tcell, kTRim}}};
  return table;
}
}  // namespace

// The templates build their sprite names with these same two functions, which keeps the painted
// and requested paths in step.
std::string cellPath(const std::string& type) { return "immune/" + type; }
std::string ringPath(const std::string& type) { return "immune/ring/" + type; }

void paint(vt::Engine& engine, float (*ringRadius)(const std::string& type)) {
  vt::SpriteAtlas& atlas = engine.service<vt::SpriteAtlas>();
  // Panel pictures: the sheet's sprites and the T cell's own, drawn larger.
  const std::array<const char*, 5> pictures{"alltheimgs/alltheimgs_94", "alltheimgs/alltheimgs_103",
                                            "alltheimgs/alltheimgs_105", "alltheimgs/alltheimgs_58",
                                            "TCMG"};
  for (size_t k = 0; k < kinds().size(); ++k) {
    const Kind& kind = kinds()[k];
    atlas.paint(cellPath(kind.type), kind.size, kind.size, kPixelsPerUnit,
                [kind](Painter& p) { kind.body(p, 1.0f); });
    int big = kind.size * 3 / 2;
    atlas.paint(pictures[k], big, big, kPixelsPerUnit, [kind](Painter& p) { kind.body(p, 1.5f); });
    // Map units become pixels here. A radius of 0.5 gives 80 pixels and a side of 168, whose
    // middle, 84, is the radius + 4 that ring uses as its centre; the 4 pixels left around it hold
    // the stroke.
    float radius = ringRadius(kind.type) * kPixelsPerUnit;
    int side = static_cast<int>(std::ceil(radius * 2.0f + 8.0f));
    atlas.paint(ringPath(kind.type), side, side, kPixelsPerUnit,
                [radius, rim = kind.rim](Painter& p) { ring(p, radius, rim); });
  }
  // The tentacle and the antenna grow from the cell's centre to the right (pivot on the left).
  atlas.paint(kTentacle, 46, 22, kPixelsPerUnit,
              [](Painter& p) {
                p.line({4.0f, 11.0f}, {40.0f, 11.0f}, 9.0f, kMacrophageRim);
                p.line({4.0f, 11.0f}, {40.0f, 11.0f}, 6.5f, Color::hex(0xF6EBCF));
                p.fillCircle({40.0f, 11.0f}, 6.5f, Color::hex(0xF6EBCF));
              },
              {0.0f, 0.5f});
  atlas.paint(kAntenna, 44, 12, kPixelsPerUnit,
              [](Painter& p) {
                p.line({2.0f, 6.0f}, {38.0f, 6.0f}, 3.0f, kDendriticRim);
                p.fillCircle({38.0f, 6.0f}, 4.5f, Color::hex(0xEDE3FA));
              },
              {0.0f, 0.5f});
  atlas.paint(kGranules, 36, 36, kPixelsPerUnit, [](Painter& p) {
    Vec2 c{18.0f, 18.0f};
    p.radialGradient(c, 17.0f, Color::hex(0xFFFFFF, 0.55f), Color::hex(0xFFFFFF, 0.0f));
    for (int k = 0; k < 7; ++k) {
      // Seven steps of 0.9 radians make 6.3, almost a full turn, so the grains are spaced nearly
      // evenly.
      p.fillCircle(polar(c, 9.0f, static_cast<float>(k) * 0.9f), 3.2f, Color::white());
    }
    p.fillCircle(c, 3.5f, Color::white());
  });
  atlas.paint(kAntibody, 30, 30, kPixelsPerUnit, [](Painter& p) {
    // Both pieces fork at the same point, (15, 17), as 26 − 9 and 25 − 8 agree. The longer,
    // thicker dark one therefore shows as an outline around the light one.
    ypiece(p, {15.0f, 26.0f}, -kPi / 2.0f, 9.0f, Color::hex(0x1E3C9C));
    ypiece(p, {15.0f, 25.0f}, -kPi / 2.0f, 8.0f, Color::hex(0x5C8CFF));
  });
  atlas.paint(kDart, 28, 28, kPixelsPerUnit, [](Painter& p) {
    const std::array<Vec2, 4> dart{Vec2{14, 2}, Vec2{22, 14}, Vec2{14, 26}, Vec2{6, 14}};
    p.fillPolygon(dart, Color::hex(0x0E7F8C));
    const std::array<Vec2, 4> inner{Vec2{14, 6}, Vec2{19, 14}, Vec2{14, 22}, Vec2{9, 14}};
    p.fillPolygon(inner, kTRim.shade(0.25f));
  });
  atlas.paint(kMarkerDot, 20, 20, kPixelsPerUnit, [](Painter& p) {
    p.fillCircle({10.0f, 10.0f}, 8.0f, Color::hex(0x30204A));
    p.fillCircle({10.0f, 10.0f}, 6.0f, Color::white());
  });
  atlas.paint(kQueueIcon, 48, 48, kPixelsPerUnit, [](Painter& p) {
    const Color sand = Color::hex(0xFFD36B);
    p.fillRoundedRect(8.0f, 3.0f, 40.0f, 9.0f, 3.0f, sand);
    p.fillRoundedRect(8.0f, 39.0f, 40.0f, 45.0f, 3.0f, sand);
    // The two triangles share the point (24, 24), which forms the neck of the hourglass.
    const std::array<Vec2, 3> top{Vec2{12, 10}, Vec2{36, 10}, Vec2{24, 24}};
    const std::array<Vec2, 3> bottom{Vec2{24, 24}, Vec2{36, 38}, Vec2{12, 38}};
    p.fillPolygon(top, sand.shade(-0.25f));
    p.fillPolygon(bottom, sand);
  });
  atlas.paint(kAliveIcon, 48, 48, kPixelsPerUnit, [](Painter& p) {
    const Color green = Color::hex(0x7FE0B0);
    p.fillCircle({16.0f, 18.0f}, 10.0f, green);
    p.fillCircle({32.0f, 18.0f}, 10.0f, green);
    // The triangle's upper corners lie close to the circles' outer edges at y = 22 (about 6.8 and
    // 41.2), so the lobes run into the tip without a step.
    const std::array<Vec2, 3> tip{Vec2{7, 22}, Vec2{41, 22}, Vec2{24, 41}};
    p.fillPolygon(tip, green);
  });
  // The lymph node: a bean of pale green tissue with follicles and a dark hilum notch.
  atlas.paint(kLymph, 224, 176, kPixelsPerUnit, [](Painter& p) {
    Vec2 c{112.0f, 88.0f};
    p.halo(c, 84.0f, 0.5f);
    p.fillEllipse(c, {102.0f, 76.0f}, 0.0f, Color::hex(0x2F7A5E));
    p.fillEllipse(c, {96.0f, 70.0f}, 0.0f, Color::hex(0x9ED9B8));
    for (int k = 0; k < 8; ++k) {
      float a = static_cast<float>(k) * kPi / 4.0f;
      p.fillCircle(polar(c, 52.0f, a), 14.0f, Color::hex(0x6FBF97));
      p.fillCircle(polar(c, 52.0f, a), 7.0f, Color::hex(0xD4F2E0));
    }
    // Painted after the follicles because it has to cover most of the one at k = 2, which lies 52
    // pixels from the centre on the same side.
    p.fillEllipse(c + Vec2{0.0f, 62.0f}, {22.0f, 16.0f}, 0.0f, Color::hex(0x1E5A44));
    p.highlight(c + Vec2{-20.0f, -10.0f}, 70.0f, 0.45f);
  });
}

}  // namespace ImmuneSprites
