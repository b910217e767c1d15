#include "content/battle/BattleSprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <vector>

#include "content/battle/BattleMap.h"
#include "content/battle/VesselPainter.h"
#include "content/body/OrganCellSprites.h"
#include "content/body/OrganOutlines.h"
#include "content/pathogens/BacteriaSprites.h"
#include "content/pathogens/PathogenPalette.h"
#include "core/Identifiers.h"
#include "platform/core/Engine.h"
#include "platform/render/SpriteAtlas.h"

namespace BattleSprites {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;
using vt::Color;
using vt::Painter;
using vt::Vec2;

// Pathogens: 128 pixels across 0.7 map units, about twice their shown size at close zoom.
constexpr int kPathogenPixels = 128;
constexpr float kPathogenPixelsPerUnit = 128.0f / 0.7f;
constexpr int kCellPixels = 96;
// The body picture covers the whole map at 12 pixels per unit; its edge is soft anyway.
constexpr float kBodyPixelsPerUnit = 12.0f;

// Signed distance (map units, negative inside) to the body outline.
float bodyDistance(Vec2 p) {
  const BattleMap::RoundedRect& t = BattleMap::torso();
  Vec2 half{(t.max.x - t.min.x) * 0.5f - t.corner, (t.max.y - t.min.y) * 0.5f - t.corner};
  Vec2 centre{(t.max.x + t.min.x) * 0.5f, (t.max.y + t.min.y) * 0.5f};
  Vec2 q{std::abs(p.x - centre.x) - half.x, std::abs(p.y - centre.y) - half.y};
  Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
  float best = outside.length() + std::min(std::max(q.x, q.y), 0.0f) - t.corner;
  for (const BattleMap::Capsule& c : BattleMap::limbs()) {
    Vec2 d = c.to - c.from;
    float length2 = d.squaredLength();
    float k = length2 > 0.0f ? std::clamp((p - c.from).dot(d) / length2, 0.0f, 1.0f) : 0.0f;
    best = std::min(best, (p - (c.from + d * k)).length() - c.radius);
  }
  return best;
}

void paintBody(vt::SpriteAtlas& atlas) {
  int width = static_cast<int>((BattleMap::maxx - BattleMap::minx) * kBodyPixelsPerUnit);
  int height = static_cast<int>((BattleMap::maxy - BattleMap::miny) * kBodyPixelsPerUnit);
  atlas.paint(kBody, width, height, kBodyPixelsPerUnit, [=](Painter& p) {
    auto toWorld = [](Vec2 pixel) {
      return Vec2{BattleMap::minx + pixel.x / kBodyPixelsPerUnit,
                  BattleMap::maxy - pixel.y / kBodyPixelsPerUnit};
    };
    float w = static_cast<float>(width);
    float h = static_cast<float>(height);
    auto distance = [&](float offset) {
      return [&, offset](Vec2 px) {
        return (bodyDistance(toWorld(px)) - offset) * kBodyPixelsPerUnit;
      };
    };
    // A soft dark shadow outside the outline, so the figure stands off the maroon.
    for (int k = 4; k >= 1; --k) {
      p.fillShape(0, 0, w, h, distance(0.22f * static_cast<float>(k)), Color::hex(0x14020A, 0.12f));
    }
    // A soft translucent pink over the vessels, deepening a little towards the middle.
    p.fillShape(0, 0, w, h, distance(0.0f), Color::hex(0xF29AB0, 0.2f));
    p.fillShape(0, 0, w, h, distance(-1.6f), Color::hex(0xE07A96, 0.08f));
    // A glossy membrane at the edge: a bright band with a fainter glow inside it.
    auto band = [&](float from, float to) {
      return [&, from, to](Vec2 px) {
        float d = bodyDistance(toWorld(px));
        return std::max(d - to, from - d) * kBodyPixelsPerUnit;
      };
    };
    p.fillShape(0, 0, w, h, band(-0.9f, -0.3f), Color::hex(0xFFB4C6, 0.16f));
    p.fillShape(0, 0, w, h, band(-0.32f, 0.0f), Color::hex(0xFFC8D4, 0.62f));
  });
}

const VesselPainter::Style kVessel{
    Color::hex(0x7A1A2E, 0.35f), Color::hex(0xA03650, 0.22f), 0.4f, 0.45f, 0.4f, 0.74f};

void paintVessels(vt::SpriteAtlas& atlas) {
  atlas.paint(kVessels, 320, 640, 8.0f, [](Painter& p) {
    std::minstd_rand random(23);
    VesselPainter::branch(p, random, {160.0f, 640.0f}, -kPi / 2.0f, 150.0f, 9.0f, 6, kVessel);
    VesselPainter::branch(p, random, {0.0f, 200.0f}, 0.25f, 110.0f, 6.0f, 5, kVessel);
    VesselPainter::branch(p, random, {320.0f, 420.0f}, kPi - 0.3f, 110.0f, 6.0f, 5, kVessel);
    VesselPainter::branch(p, random, {60.0f, 0.0f}, kPi / 2.0f - 0.2f, 120.0f, 6.0f, 5, kVessel);
  });
}

// A pathogen silhouette filled with `color`, grown by `grow` pixels (an outline pass uses a
// positive grow in a darker shade).
using Silhouette = std::function<void(Painter&, const Color&, float grow)>;

Silhouette silhouetteOf(std::string_view type) {
  const Vec2 c{64.0f, 64.0f};
  if (type == "b_lianqiu") {
    return [c](Painter& p, const Color& color, float grow) {
      for (int i = 0; i < 4; ++i) {
        p.fillCircle({22.0f + i * 28.0f, c.y + (i % 2 ? 6.0f : -6.0f)}, 15.0f + grow, color);
      }
    };
  }
  if (type == "b_putao") {
    return [c](Painter& p, const Color& color, float grow) {
      const std::array<Vec2, 7> beads{Vec2{0, 0},   Vec2{-24, -6},  Vec2{24, -6}, Vec2{-12, 20},
                                      Vec2{12, 20}, Vec2{-12, -26}, Vec2{12, -26}};
      for (Vec2 b : beads) p.fillCircle(c + b, 15.0f + grow, color);
    };
  }
  if (type == "b_shuyi") {
    return [c](Painter& p, const Color& color, float grow) {
      p.line(c + Vec2{-34.0f, 0.0f}, c + Vec2{34.0f, 0.0f}, 36.0f + 2.0f * grow, color);
    };
  }
  if (type == "b_youmen") {
    return [c](Painter& p, const Color& color, float grow) {
      Vec2 last{24.0f, c.y};
      for (int i = 1; i <= 10; ++i) {
        float x = 24.0f + i * 7.0f;
        Vec2 next{x, c.y + std::sin(i * 0.75f) * 16.0f};
        p.line(last, next, 18.0f + 2.0f * grow, color);
        last = next;
      }
      // The whip-like tail.
      p.line(last, last + Vec2{20.0f, 14.0f}, 4.0f + grow, color);
    };
  }
  if (type == "v_kesa") {
    return [c](Painter& p, const Color& color, float grow) {
      std::array<Vec2, 6> hexagon;
      for (int i = 0; i < 6; ++i) {
        float a = i * kPi / 3.0f + kPi / 6.0f;
        hexagon[static_cast<size_t>(i)] = c + Vec2{std::cos(a), std::sin(a)} * (36.0f + grow);
      }
      p.fillPolygon(hexagon, color);
    };
  }
  if (type == "v_yigan") {
    return [c](Painter& p, const Color& color, float grow) {
      for (int i = 0; i < 12; ++i) {
        float a = i * kPi / 6.0f;
        p.fillCircle(c + Vec2{std::cos(a), std::sin(a)} * 36.0f, 7.0f + grow, color);
      }
      p.fillCircle(c, 33.0f + grow, color);
    };
  }
  if (type == "v_kuangquan") {
    return [c](Painter& p, const Color& color, float grow) {
      p.fillRoundedRect(20.0f - grow, 44.0f - grow, 80.0f + grow, 84.0f + grow, 6.0f + grow, color);
      p.fillCircle({80.0f, 64.0f}, 20.0f + grow, color);
    };
  }
  if (type == "v_liugan") {
    return [c](Painter& p, const Color& color, float grow) {
      for (int i = 0; i < 16; ++i) {
        float a = i * 2.0f * kPi / 16.0f;
        Vec2 d{std::cos(a), std::sin(a)};
        p.line(c + d * 30.0f, c + d * 46.0f, 5.0f + grow, color);
        p.fillCircle(c + d * 47.0f, 5.0f + grow, color);
      }
      p.fillCircle(c, 33.0f + grow, color);
    };
  }
  if (type == "o_cancer") {
    return [c](Painter& p, const Color& color, float grow) {
      const float wobble[] = {0.14f, 0.09f, 0.07f, 0.05f};
      p.fillBlob(c, 46.0f + grow, wobble, 0.4f, color);
    };
  }
  // The reserved type: a plain sphere with a ring.
  return [c](Painter& p, const Color& color, float grow) { p.fillCircle(c, 34.0f + grow, color); };
}

// What a picture shows for a suffix: cancer files "velocity" under the "aooc" look and
// "common" under the "intelligent" look.
std::string_view lookOf(std::string_view type, std::string_view suffix) {
  if (type == "o_cancer" && suffix == "velocity") return "aooc";
  if (type == "o_cancer" && suffix == "common") return "intelligent";
  return suffix;
}

void paintPathogen(Painter& p, std::string_view type, std::string_view look) {
  const Vec2 c{64.0f, 64.0f};
  Color colour = PathogenPalette::colourOf(type, look);
  if (type == "o_cancer" && look == "intelligent") colour = PathogenPalette::baseColour(type);
  Silhouette shape = silhouetteOf(type);
  p.halo(c, 44.0f, 0.4f);
  shape(p, colour.shade(-0.45f), 3.0f);
  shape(p, colour, 0.0f);
  if (type == "o_cancer")
    p.fillEllipse(c + Vec2{4.0f, 2.0f}, {22.0f, 18.0f}, 20.0f, Color::hex(0x2E1240));
  p.highlight(c, 40.0f, 0.5f);
  if (look == "intelligent") {
    p.fillCircle(c + Vec2{0.0f, -4.0f}, 9.0f, Color::white());
    p.fillCircle(c + Vec2{1.5f, -4.0f}, 4.5f, Color::hex(0x102040));
  } else if (look == "velocity") {
    for (int i = -1; i <= 1; ++i) {
      float y = c.y + i * 12.0f;
      p.line({2.0f, y}, {18.0f, y}, 4.0f, Color::hex(0xFFF2A8, 0.9f));
    }
  } else if (look == "aooc") {
    const std::array<Vec2, 3> arrow{Vec2{104.0f, 50.0f}, Vec2{124.0f, 64.0f}, Vec2{104.0f, 78.0f}};
    p.fillPolygon(arrow, Color::hex(0xFFD6F4));
  } else if (look == "dgrst") {
    p.ring(c, 52.0f, 5.0f, Color::hex(0xB8F5A8, 0.9f));
  }
}

void paintPathogens(vt::SpriteAtlas& atlas) {
  for (std::string_view type : Identifiers::antigentypes) {
    // The bacteria have their own art (BacteriaSprites).
    if (Identifiers::isBacterium(type)) continue;
    for (std::string_view suffix : Identifiers::variationtypes) {
      std::string_view look = lookOf(type, suffix);
      atlas.paint(variationPath(type, suffix), kPathogenPixels, kPathogenPixels,
                  kPathogenPixelsPerUnit,
                  [type, look](Painter& p) { paintPathogen(p, type, look); });
    }
  }
}
}  // namespace

std::string variationPath(std::string_view type, std::string_view suffix) {
  std::string t(type);
  return "varition/" + t + "/" + t + "_" + std::string(suffix);
}

void ensurePainted(vt::Engine& engine) {
  vt::SpriteAtlas& atlas = engine.service<vt::SpriteAtlas>();
  if (atlas.find(kBody)) return;
  paintVessels(atlas);
  paintBody(atlas);
  OrganCellSprites::registerWith(engine);
  OrganOutlines::paint(engine);
  paintPathogens(atlas);
  BacteriaSprites::paint(engine);
}

}  // namespace BattleSprites
