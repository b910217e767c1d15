#include "content/pathogens/VirusSprites.h"

#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "content/battle/BattleSprites.h"
#include "content/pathogens/PathogenPalette.h"
#include "core/Identifiers.h"
#include "pathogens/Infectedcellmark.h"
#include "platform/core/Engine.h"
#include "platform/render/SpriteAtlas.h"

namespace VirusSprites {
namespace {
using vt::Color;
using vt::Painter;
using vt::Vec2;

constexpr float kPi = std::numbers::pi_v<float>;
// A virus sprite is 96 pixels square (0.6 map units); bodies keep within a radius of 30 so that
// spikes and the variation marks fit around them.
constexpr int kSize = 96;
constexpr Vec2 kCentre{48.0f, 48.0f};
constexpr float kBody = 24.0f;
// The infected mark lies over an organ cell picture: 64 pixels at 128 a unit, cell radius 21.
constexpr int kCellSize = 64;
constexpr float kCellPixelsPerUnit = 128.0f;
constexpr Vec2 kCellCentre{32.0f, 32.0f};

Vec2 polar(float angle, float radius) {
  return {std::cos(angle) * radius, std::sin(angle) * radius};
}

// A silhouette drawn at `centre`, `scale` times its size on the virus sprite, in `c` with a
// darker rim.
using Silhouette = std::function<void(Painter&, Vec2 centre, float scale, const Color& c)>;

// Small and sharp-cornered: a flat-topped hexagon, a third narrower than the other viruses, so
// that its corners and its size still tell it from the round ones on screen.
void icosahedron(Painter& p, Vec2 o, float s, const Color& c) {
  auto hexagon = [&](float radius) {
    std::array<Vec2, 6> corners;
    for (size_t i = 0; i < corners.size(); ++i) {
      corners[i] = o + polar(static_cast<float>(i) * kPi / 3.0f, radius * s);
    }
    return corners;
  };
  std::array<Vec2, 6> outer = hexagon(26.0f);
  p.fillPolygon(hexagon(29.5f), c.shade(-0.6f));
  // Facets: a fan from an off-centre apex, lit strongly from the upper left.
  Vec2 apex = o + Vec2{-2.5f, -2.5f} * s;
  const std::array<float, 6> light{-0.1f, -0.4f, -0.25f, 0.3f, 0.42f, 0.12f};
  for (size_t i = 0; i < outer.size(); ++i) {
    std::array<Vec2, 3> facet{apex, outer[i], outer[(i + 1) % outer.size()]};
    p.fillPolygon(facet, c.shade(light[i]));
  }
  for (const Vec2& corner : outer) p.line(apex, corner, 2.0f * s, c.shade(-0.55f));
  std::array<Vec2, 3> face{apex + Vec2{0.0f, -9.0f} * s, apex + Vec2{-8.0f, 5.0f} * s,
                           apex + Vec2{8.0f, 5.0f} * s};
  p.fillPolygon(face, c.shade(0.45f));
}

// A cog: six bold square studs around the sphere, wide enough apart for the gaps to show at
// the farthest zoom.
void studdedSphere(Painter& p, Vec2 o, float s, const Color& c) {
  constexpr int kStuds = 6;
  auto stud = [&](Vec2 d, float half, float reach, const Color& colour) {
    Vec2 across{-d.y * half * s, d.x * half * s};
    Vec2 base = o + d * (16.0f * s);
    Vec2 tip = o + d * (reach * s);
    const std::array<Vec2, 4> corners{base - across, tip - across, tip + across, base + across};
    p.fillPolygon(corners, colour);
  };
  for (int i = 0; i < kStuds; ++i) {
    Vec2 d = polar(static_cast<float>(i) * 2.0f * kPi / kStuds + kPi / 6.0f, 1.0f);
    stud(d, 7.0f, 36.0f, c.shade(-0.6f));
    stud(d, 5.0f, 34.0f, c.shade(-0.05f));
  }
  p.fillCircle(o, 24.0f * s, c.shade(-0.6f));
  p.fillCircle(o, 22.0f * s, c);
  // The core shows through as a darker inner sphere.
  p.ring(o, 13.0f * s, 2.4f * s, c.shade(-0.35f));
  p.fillCircle(o, 4.0f * s, c.shade(-0.35f));
}

void bullet(Painter& p, Vec2 o, float s, const Color& c) {
  // Pointing up: a rounded tip over a straight, flat-based body.
  const float half = 13.0f * s;
  const float top = o.y - 14.0f * s;
  const float bottom = o.y + 26.0f * s;
  auto body = [&](float grow, const Color& colour) {
    p.fillRoundedRect(o.x - half - grow, top - grow, o.x + half + grow, bottom + grow,
                      3.0f * s + grow, colour);
    p.fillCircle({o.x, top}, half + grow, colour);
  };
  body(2.5f * s, c.shade(-0.55f));
  body(0.0f, c);
  // The helical coil of the rabies virion: bands across the body.
  for (int k = 0; k < 6; ++k) {
    float y = top + static_cast<float>(k) * 6.5f * s;
    p.line({o.x - half + 1.5f * s, y + 2.0f * s}, {o.x + half - 1.5f * s, y - 1.0f * s}, 1.8f * s,
           c.shade(-0.3f));
  }
  p.fillRoundedRect(o.x - half, bottom - 4.0f * s, o.x + half, bottom, 2.0f * s, c.shade(-0.4f));
}

void spikedSphere(Painter& p, Vec2 o, float s, const Color& c) {
  // Two kinds of spike around the envelope: knobbed rods and T-shaped ones, alternating.
  for (int i = 0; i < 16; ++i) {
    float a = static_cast<float>(i) * 2.0f * kPi / 16.0f;
    Vec2 d = polar(a, 1.0f);
    Vec2 from = o + d * (20.0f * s);
    Vec2 to = o + d * (36.0f * s);
    p.line(from, to, 4.2f * s, c.shade(-0.55f));
    p.line(from, to, 2.4f * s, c.shade(-0.15f));
    if (i % 2 == 0) {
      p.fillCircle(to, 4.6f * s, c.shade(-0.55f));
      p.fillCircle(to, 3.2f * s, c.shade(0.1f));
    } else {
      Vec2 across{-d.y, d.x};
      p.line(to - across * (4.5f * s), to + across * (4.5f * s), 3.6f * s, c.shade(-0.55f));
      p.line(to - across * (3.5f * s), to + across * (3.5f * s), 1.8f * s, c.shade(0.1f));
    }
  }
  p.fillCircle(o, 22.5f * s, c.shade(-0.55f));
  p.fillCircle(o, 20.5f * s, c);
  // Segments of the genome inside.
  for (int k = 0; k < 4; ++k) {
    Vec2 a = o + polar(static_cast<float>(k) * kPi / 2.0f + 0.4f, 8.0f * s);
    p.line(a - Vec2{3.0f, 2.0f} * s, a + Vec2{3.0f, 2.0f} * s, 3.0f * s, c.shade(-0.3f));
  }
}

// The reserved type, which never takes the field: a plain sphere with a ring.
void plainSphere(Painter& p, Vec2 o, float s, const Color& c) {
  p.fillCircle(o, 25.0f * s, c.shade(-0.55f));
  p.fillCircle(o, 23.0f * s, c);
  p.ring(o, 14.0f * s, 2.5f * s, c.shade(-0.3f));
}

struct Type {
  std::string_view id;
  Color colour;
  Silhouette body;
};

const std::array<Type, 5>& types() {
  static const std::array<Type, 5> table{{
      {Identifiers::kesa, PathogenPalette::baseColour(Identifiers::kesa), icosahedron},
      {Identifiers::yigan, PathogenPalette::baseColour(Identifiers::yigan), studdedSphere},
      {Identifiers::kuangquan, PathogenPalette::baseColour(Identifiers::kuangquan), bullet},
      {Identifiers::liugan, PathogenPalette::baseColour(Identifiers::liugan), spikedSphere},
      {Identifiers::hiv, PathogenPalette::baseColour(Identifiers::hiv), plainSphere},
  }};
  return table;
}

void paintVirus(Painter& p, const Type& type, std::string_view variation) {
  p.halo(kCentre + Vec2{0.0f, 3.0f}, 34.0f, 0.45f);
  type.body(p, kCentre, 1.0f, variationColour(variation, type.colour));
  p.highlight(kCentre + Vec2{-2.0f, -2.0f}, 20.0f, 0.5f);
  paintVariationMark(p, variation, kCentre, kBody);
}

// Over an organ cell: a swollen dark core with the virus's silhouette, a dashed sickly rim and
// the speckles of new virions.
void paintInfected(Painter& p, const Type& type) {
  const Color sick = Color::hex(0xD7F25A);
  // The whole cell turns a sickly yellow-green around a swollen dark core.
  p.fillCircle(kCellCentre, 20.5f, Color::hex(0x9DB82A, 0.55f));
  p.fillCircle(kCellCentre, 14.0f, Color::hex(0x1C0614, 0.9f));
  type.body(p, kCellCentre, 0.42f, type.colour);
  p.dashedRing(kCellCentre, 19.0f, 4.4f, 9, 0.6f, Color::hex(0x2E3A06, 0.95f));
  p.dashedRing(kCellCentre, 19.0f, 2.6f, 9, 0.6f, sick);
  for (int i = 0; i < 5; ++i) {
    Vec2 at = kCellCentre + polar(static_cast<float>(i) * 2.0f * kPi / 5.0f + 0.6f, 16.0f);
    p.fillCircle(at, 2.2f, type.colour.shade(0.25f));
  }
}
}  // namespace

Color variationColour(std::string_view variation, const Color& base) {
  Color marked = PathogenPalette::variationColour(variation);
  return marked.a > 0.0f ? marked : base;
}

void paintVariationMark(Painter& p, std::string_view variation, Vec2 centre, float radius) {
  if (variation == Identifiers::intelligent) {
    Vec2 at = centre + Vec2{1.0f, 1.0f};
    p.fillCircle(at, 7.5f, Color::hex(0x0B1A40, 0.75f));
    p.fillCircle(at, 6.0f, Color::white());
    p.fillCircle(at + Vec2{0.5f, 0.5f}, 2.8f, Color::hex(0x1C3FA8));
    p.fillCircle(at - Vec2{1.6f, 1.6f}, 1.1f, Color::white());
  } else if (variation == Identifiers::velocity) {
    const Color trail = Color::hex(0xFFF6B0, 0.9f);
    for (int k = -1; k <= 1; ++k) {
      float y = centre.y + static_cast<float>(k) * 9.0f;
      float x = centre.x - radius - 6.0f + std::abs(static_cast<float>(k)) * 3.0f;
      p.line({x - 12.0f, y}, {x, y}, 3.0f, trail);
    }
  } else if (variation == Identifiers::aooc) {
    // An arrow notch on the right shoulder, pointing away: this one is bound for another organ.
    Vec2 at = centre + Vec2{radius * 0.55f, -radius * 0.55f};
    const std::array<Vec2, 3> arrow{at + Vec2{-7.0f, -3.0f}, at + Vec2{7.0f, -9.0f},
                                    at + Vec2{2.0f, 6.0f}};
    std::array<Vec2, 3> shadow = arrow;
    for (Vec2& v : shadow) v += Vec2{1.5f, 1.5f};
    p.fillPolygon(shadow, Color::hex(0x3A0530, 0.9f));
    p.fillPolygon(arrow, Color::white());
  } else if (variation == Identifiers::dgrst) {
    p.ring(centre, radius + 15.0f, 5.0f, Color::hex(0x1E6A2A, 0.8f));
    p.ring(centre, radius + 15.0f, 3.0f, Color::hex(0xC8FFB8));
  }
}

void paint(vt::Engine& engine) {
  vt::SpriteAtlas& atlas = engine.service<vt::SpriteAtlas>();
  for (const Type& type : types()) {
    for (std::string_view variation : Identifiers::variationtypes) {
      atlas.paint(BattleSprites::variationPath(type.id, variation), kSize, kSize, kPixelsPerUnit,
                  [type, variation](Painter& p) { paintVirus(p, type, variation); });
    }
    atlas.paint(Infectedcellmark::spritePath(type.id), kCellSize, kCellSize, kCellPixelsPerUnit,
                [type](Painter& p) { paintInfected(p, type); });
  }
}

}  // namespace VirusSprites
