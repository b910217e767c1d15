/*
 * Paints the battle's pictures into the engine's sprite atlas and builds the paths of the pathogen
 * variations. The body is drawn from a distance function: bodyDistance measures a map point
 * against the torso and limbs, and paintBody turns that into stacked translucent fills, from outer
 * shadow to inner membrane. The vessels are grown as branches from the picture's edges.
 * ensurePainted runs it all once and hands the organs and pathogens to their own painters.
 */
#include "content/battle/BattleSprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "content/battle/BattleMap.h"
#include "content/battle/VesselPainter.h"
#include "content/body/OrganCellSprites.h"
#include "content/body/OrganOutlines.h"
#include "content/pathogens/BacteriaSprites.h"
#include "content/pathogens/CancerSprites.h"
#include "content/pathogens/VirusSprites.h"
#include "core/Identifiers.h"
#include "platform/core/Engine.h"
#include "platform/render/SpriteAtlas.h"

namespace BattleSprites {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;
using vt::Color;
using vt::Painter;
using vt::Vec2;

// The body picture covers the whole map at 12 pixels per unit; its edge is soft anyway.
constexpr float kBodyPixelsPerUnit = 12.0f;

// Signed distance (map units, negative inside) to the body outline.
float bodyDistance(Vec2 p) {
  const BattleMap::RoundedRect& t = BattleMap::torso();
  // Shrinks the torso by its corner radius, measures to that smaller box, then takes the radius
  // off again, which rounds the corners. With half width 5 and corner 1, a point 7 right of the
  // centre at mid height has q.x = 7 - 4 = 3, and 3 - 1 = 2 is its distance to the edge.
  Vec2 half{(t.max.x - t.min.x) * 0.5f - t.corner, (t.max.y - t.min.y) * 0.5f - t.corner};
  Vec2 centre{(t.max.x + t.min.x) * 0.5f, (t.max.y + t.min.y) * 0.5f};
  Vec2 q{std::abs(p.x - centre.x) - half.x, std::abs(p.y - centre.y) - half.y};
  Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
  float best = outside.length() + std::min(std::max(q.x, q.y), 0.0f) - t.corner;
  for (const BattleMap::Capsule& c : BattleMap::limbs()) {
    Vec2 d = c.to - c.from;
    float length2 = d.squaredLength();
    // Clamping to 0..1 keeps the nearest point on the segment and gives the limb round ends. A
    // limb whose ends coincide has length2 0 and is treated as a circle, avoiding a division by
    // zero.
    float k = length2 > 0.0f ? std::clamp((p - c.from).dot(d) / length2, 0.0f, 1.0f) : 0.0f;
    best = std::min(best, (p - (c.from + d * k)).length() - c.radius);
  }
  return best;
}

void paintBody(vt::SpriteAtlas& atlas) {
  int width = static_cast<int>((BattleMap::maxx - BattleMap::minx) * kBodyPixelsPerUnit);
  int height = static_cast<int>((BattleMap::maxy - BattleMap::miny) * kBodyPixelsPerUnit);
  atlas.paint(kBody, width, height, kBodyPixelsPerUnit, [=](Painter& p) {
    // Pixel y runs downwards and map y upwards, hence the subtraction from maxy.
    auto toWorld = [](Vec2 pixel) {
      return Vec2{BattleMap::minx + pixel.x / kBodyPixelsPerUnit,
                  BattleMap::maxy - pixel.y / kBodyPixelsPerUnit};
    };
    float w = static_cast<float>(width);
    float h = static_cast<float>(height);
    // A positive offset grows the outline and a negative one shrinks it, in map units; the product
    // converts the result to pixels.
    auto distance = [&](float offset) {
      return [&, offset](Vec2 px) {
        return (bodyDistance(toWorld(px)) - offset) * kBodyPixelsPerUnit;
      };
    };
    // A soft dark shadow outside the outline, so the figure stands off the maroon.
    for (int k = 4; k >= 1; --k) {
      // The fills reach 0.88, 0.66, 0.44 and 0.22 units out and overlap, so the shadow is darkest
      // next to the body.
      p.fillShape(0, 0, w, h, distance(0.22f * static_cast<float>(k)), Color::hex(0x14020A, 0.12f));
    }
    // A soft translucent pink over the vessels, deepening a little towards the middle.
    p.fillShape(0, 0, w, h, distance(0.0f), Color::hex(0xF29AB0, 0.2f));
    p.fillShape(0, 0, w, h, distance(-1.6f), Color::hex(0xE07A96, 0.08f));
    // A glossy membrane at the edge: a bright band with a fainter glow inside it.
    auto band = [&](float from, float to) {
      return [&, from, to](Vec2 px) {
        float d = bodyDistance(toWorld(px));
        // Negative only between `from` and `to`: for band(-0.9, -0.3), d = -0.5 gives max(-0.2,
        // -0.4) = -0.2, inside, while d = 0 gives 0.3, outside.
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
    // The fixed seed makes the vessels come out the same in each run.
    vt::Random random(23);
    VesselPainter::branch(p, random, {160.0f, 640.0f}, -kPi / 2.0f, 150.0f, 9.0f, 6, kVessel);
    VesselPainter::branch(p, random, {0.0f, 200.0f}, 0.25f, 110.0f, 6.0f, 5, kVessel);
    VesselPainter::branch(p, random, {320.0f, 420.0f}, kPi - 0.3f, 110.0f, 6.0f, 5, kVessel);
    VesselPainter::branch(p, random, {60.0f, 0.0f}, kPi / 2.0f - 0.2f, 120.0f, 6.0f, 5, kVessel);
  });
}

}  // namespace

std::string variationPath(std::string_view type, std::string_view suffix) {
  std::string t(type);
  // "b_putao" with "common" gives "varition/b_putao/b_putao_common"; the spelling of the folder is
  // part of the key.
  return "varition/" + t + "/" + t + "_" + std::string(suffix);
}

void ensurePainted(vt::Engine& engine) {
  vt::SpriteAtlas& atlas = engine.service<vt::SpriteAtlas>();
  // The body picture alone stands for the whole set.
  if (atlas.find(kBody)) return;
  paintVessels(atlas);
  paintBody(atlas);
  OrganCellSprites::registerWith(engine);
  OrganOutlines::paint(engine);
  BacteriaSprites::paint(engine);
  VirusSprites::paint(engine);
  CancerSprites::paint(engine);
}

}  // namespace BattleSprites
