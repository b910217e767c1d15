/*
 * Paints four bacteria in five variations each, and their projectiles, into the sprite atlas.
 * paint() walks both tables and gives the atlas one callback per picture; a body callback draws
 * the germ facing up on a bitmap of its own, then stores it turned to the right. A type supplies
 * the shape and a base colour, while a variation can replace the colour and add a mark chosen by
 * its id. Projectiles are drawn straight onto their sprite without turning.
 */
#include "content/pathogens/BacteriaSprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "content/battle/BattleSprites.h"
#include "content/pathogens/PathogenPalette.h"
#include "platform/core/Engine.h"
#include "platform/render/Bitmap.h"
#include "platform/render/SpriteAtlas.h"

namespace BacteriaSprites {
namespace {
using vt::Color;
using vt::Painter;
using vt::Vec2;

// A bacterium sprite is 96 pixels square (0.6 map units); the body keeps to y 10..80 so that
// the motion streaks of "velocity" fit behind it. Bodies are drawn facing up, then turned a
// quarter clockwise to face +x, the way their path agent walks them.
constexpr int kSize = 96;
// Two pixels above the middle of the sprite; y grows downwards, so the spare room is at the tail.
constexpr Vec2 kCentre{48.0f, 46.0f};
constexpr int kBulletSize = 32;

struct Type {
  const char* id;
  Color colour;
  std::function<void(Painter&, const Color&)> body;
};

struct Variation {
  const char* id;
  // Transparent where the type keeps its own colour ("common").
  Color colour;
};

Color rim(const Color& c) { return c.shade(-0.5f); }

void bead(Painter& p, Vec2 at, float radius, const Color& c) {
  p.fillCircle(at, radius + 1.5f, rim(c));
  p.fillCircle(at, radius, c);
  p.fillCircle(at + Vec2{1.5f, 1.5f}, radius * 0.55f, c.shade(-0.12f));
  p.highlight(at, radius, 0.5f);
}

// For k = 0 to 3 the centres fall at y 17.5, 36.5, 55.5 and 74.5, swaying 2.5 to either side.
// Neighbours are about 19.6 apart, less than two radii of 10.5, so the beads overlap into one
// chain.
void chain(Painter& p, const Color& c) {
  for (int k = 0; k < 4; ++k) {
    float y = kCentre.y + (static_cast<float>(k) - 1.5f) * 19.0f;
    float x = kCentre.x + (k % 2 == 0 ? -2.5f : 2.5f);
    bead(p, {x, y}, 10.5f, c);
  }
}

void cluster(Painter& p, const Color& c) {
  // The order matters: the loop below runs from the last entry to the first, so the middle grape
  // at {0, 0} ends up on top.
  const std::array<Vec2, 7> grapes{Vec2{0.0f, 0.0f},    Vec2{-15.0f, -6.0f}, Vec2{14.0f, -8.0f},
                                   Vec2{-9.0f, 13.0f},  Vec2{9.0f, 14.0f},   Vec2{1.0f, -19.0f},
                                   Vec2{-17.0f, -21.0f}};
  // The back row first, so the front grapes overlap it.
  for (size_t k = grapes.size(); k-- > 0;) bead(p, kCentre + grapes[k], 10.0f, c);
}

void rod(Painter& p, const Color& c) {
  Vec2 top{kCentre.x, 16.0f};
  Vec2 bottom{kCentre.x, 76.0f};
  p.line(top, bottom, 29.0f, rim(c));
  p.line(top, bottom, 25.0f, c);
  // The plague bacillus stains darker at both poles.
  p.fillCircle(top + Vec2{0.0f, 5.0f}, 6.5f, c.shade(-0.3f));
  p.fillCircle(bottom - Vec2{0.0f, 5.0f}, 6.5f, c.shade(-0.3f));
  p.highlight({kCentre.x - 2.0f, 34.0f}, 14.0f, 0.45f);
}

void spiral(Painter& p, const Color& c) {
  // A corkscrew body of nearly two turns, with a whip of three flagella trailing from its tail.
  std::vector<Vec2> spine;
  for (int k = 0; k <= 24; ++k) {
    float t = static_cast<float>(k) / 24.0f;
    // The sine's argument runs from -0.5 to 10.5, about 1.75 turns, while y goes from 12 to 66.
    spine.push_back({kCentre.x + 9.0f * std::sin(t * 11.0f - 0.5f), 12.0f + t * 54.0f});
  }
  // All rims go down before any fill; done segment by segment, each new rim would cut across the
  // fill already painted.
  for (size_t k = 1; k < spine.size(); ++k) p.line(spine[k - 1], spine[k], 17.5f, rim(c));
  for (size_t k = 1; k < spine.size(); ++k) p.line(spine[k - 1], spine[k], 13.5f, c);
  Vec2 tail = spine.back();
  // Three strands start at the same tail point, fan out by -7, 0 and 7 and share one wave, ending
  // 24 lower at y 90.
  for (int f = -1; f <= 1; ++f) {
    Vec2 at = tail;
    for (int k = 1; k <= 6; ++k) {
      float t = static_cast<float>(k) / 6.0f;
      Vec2 next{tail.x + static_cast<float>(f) * 7.0f * t + 3.0f * std::sin(t * 7.0f),
                tail.y + t * 24.0f};
      p.line(at, next, 3.0f, rim(c).withAlpha(0.9f));
      at = next;
    }
  }
  p.highlight(spine[3], 7.0f, 0.5f);
}

void eye(Painter& p) {
  Vec2 at{kCentre.x + 1.0f, kCentre.y - 2.0f};
  p.fillCircle(at, 7.5f, Color::hex(0x0B1A40, 0.7f));
  p.fillCircle(at, 6.0f, Color::hex(0xFFFFFF));
  p.fillCircle(at + Vec2{0.5f, 0.5f}, 2.8f, Color::hex(0x1C3FA8));
  p.fillCircle(at - Vec2{1.6f, 1.6f}, 1.1f, Color::hex(0xFFFFFF));
}

// Painted before the body, so a body that reaches this far covers them; after the turn they trail
// to the left.
void streaks(Painter& p) {
  const Color trail = Color::hex(0xFFF6B0, 0.85f);
  p.line({36.0f, 82.0f}, {33.0f, 93.0f}, 3.0f, trail);
  p.line({48.0f, 84.0f}, {48.0f, 95.0f}, 3.0f, trail);
  p.line({60.0f, 82.0f}, {63.0f, 93.0f}, 3.0f, trail);
}

void arrowNotch(Painter& p) {
  // A forward-pointing arrow cut into the body's right shoulder.
  const std::array<Vec2, 7> arrow{Vec2{70.0f, 18.0f}, Vec2{81.0f, 31.0f}, Vec2{74.5f, 31.0f},
                                  Vec2{74.5f, 42.0f}, Vec2{65.5f, 42.0f}, Vec2{65.5f, 31.0f},
                                  Vec2{59.0f, 31.0f}};
  std::array<Vec2, 7> shadow = arrow;
  for (Vec2& v : shadow) v += Vec2{1.5f, 1.5f};
  p.fillPolygon(shadow, Color::hex(0x3A0530, 0.9f));
  p.fillPolygon(arrow, Color::hex(0xFFFFFF));
}

void shieldRing(Painter& p) {
  p.ring({kCentre.x, kCentre.y}, 41.0f, 5.0f, Color::hex(0x1E6A2A, 0.8f));
  p.ring({kCentre.x, kCentre.y}, 41.0f, 3.0f, Color::hex(0xC8FFB8));
}

// The table is a static local, so the palette is first asked when paint() runs and not during
// program start.
const std::array<Type, 4>& types() {
  static const std::array<Type, 4> table{{
      {"b_lianqiu", PathogenPalette::baseColour("b_lianqiu"), chain},
      {"b_putao", PathogenPalette::baseColour("b_putao"), cluster},
      {"b_shuyi", PathogenPalette::baseColour("b_shuyi"), rod},
      {"b_youmen", PathogenPalette::baseColour("b_youmen"), spiral},
  }};
  return table;
}

const std::array<Variation, 5>& variations() {
  static const std::array<Variation, 5> table{{
      {"common", Color::clear()},
      {"intelligent", PathogenPalette::variationColour("intelligent")},
      {"velocity", PathogenPalette::variationColour("velocity")},
      {"aooc", PathogenPalette::variationColour("aooc")},
      {"dgrst", PathogenPalette::variationColour("dgrst")},
  }};
  return table;
}

void paintBacterium(Painter& p, const Type& type, const Variation& variation) {
  // An alpha of zero means the variation has no colour of its own: "common" therefore shows each
  // type in its base colour.
  Color colour = variation.colour.a > 0.0f ? variation.colour : type.colour;
  std::string_view id = variation.id;
  p.halo({kCentre.x, kCentre.y + 3.0f}, 36.0f, 0.4f);
  // Ring and streaks lie behind the body, eye and arrow in front of it, hence the split around
  // type.body().
  if (id == "dgrst") shieldRing(p);
  if (id == "velocity") streaks(p);
  type.body(p, colour);
  if (id == "intelligent") eye(p);
  if (id == "aooc") arrowNotch(p);
}

// `upright` turned a quarter clockwise: what faced up faces right.
vt::Bitmap facingRight(const vt::Bitmap& upright) {
  int n = upright.width();
  vt::Bitmap turned(upright.height(), n);
  const std::vector<uint8_t>& from = upright.pixels();
  std::vector<uint8_t>& to = turned.pixels();
  for (int y = 0; y < turned.height(); ++y) {
    for (int x = 0; x < turned.width(); ++x) {
      // Target column x takes source row width - 1 - x, and target row y takes source column y. In
      // a 96-pixel sprite the top middle pixel (48, 0) lands at (95, 48), on the right edge. The
      // factor 4 is the bytes per pixel.
      size_t source = (static_cast<size_t>(turned.width() - 1 - x) * n + y) * 4;
      size_t target = (static_cast<size_t>(y) * turned.width() + x) * 4;
      std::copy_n(from.begin() + static_cast<std::ptrdiff_t>(source), 4,
                  to.begin() + static_cast<std::ptrdiff_t>(target));
    }
  }
  return turned;
}

void pellet(Painter& p, Vec2 at, float radius) {
  const Color shot = Color::hex(0x8A1020);
  p.fillCircle(at, radius + 1.2f, Color::hex(0x30040A));
  p.fillCircle(at, radius, shot);
  p.highlight(at, radius, 0.5f);
}

void paintBullet(Painter& p, std::string_view projectile) {
  p.halo({16.0f, 17.0f}, 12.0f, 0.35f);
  if (projectile == "lianqiu_bullet") {
    pellet(p, {16.0f, 11.0f}, 5.0f);
    pellet(p, {16.0f, 21.5f}, 5.0f);
  } else if (projectile == "Putao_bullets") {
    pellet(p, {11.0f, 19.0f}, 4.8f);
    pellet(p, {21.0f, 19.0f}, 4.8f);
    pellet(p, {16.0f, 10.5f}, 4.8f);
  } else if (projectile == "shuyi_bullet") {
    p.line({16.0f, 8.0f}, {16.0f, 24.0f}, 11.0f, Color::hex(0x30040A));
    p.line({16.0f, 8.0f}, {16.0f, 24.0f}, 8.5f, Color::hex(0x8A1020));
    p.highlight({15.0f, 12.0f}, 5.0f, 0.5f);
  } else {
    // Reached by any name not matched above; of those paint() passes, that is "youmen_bullet". The
    // tail goes first so the pellet covers its start.
    p.line({16.0f, 15.0f}, {20.0f, 27.0f}, 3.2f, Color::hex(0x30040A));
    pellet(p, {15.0f, 12.0f}, 5.5f);
  }
}
}  // namespace

std::string bulletPath(std::string_view projectile) { return "bullet/" + std::string(projectile); }

void paint(vt::Engine& engine) {
  vt::SpriteAtlas& atlas = engine.service<vt::SpriteAtlas>();
  for (const Type& type : types()) {
    for (const Variation& variation : variations()) {
      // Type and variation are captured by copy, so the callback does not depend on the loop's
      // references.
      atlas.paint(BattleSprites::variationPath(type.id, variation.id), kSize, kSize,
                  kBodyPixelsPerUnit, [type, variation](Painter& p) {
                    // The turn reads one bitmap and writes another, so the upright germ gets its
                    // own; being square, the turned result has the same size as the target it
                    // replaces.
                    vt::Bitmap upright(kSize, kSize);
                    Painter painter(upright);
                    paintBacterium(painter, type, variation);
                    p.target() = facingRight(upright);
                  });
    }
  }
  for (const char* projectile :
       {"lianqiu_bullet", "Putao_bullets", "shuyi_bullet", "youmen_bullet"}) {
    atlas.paint(bulletPath(projectile), kBulletSize, kBulletSize, kPixelsPerUnit,
                [projectile](Painter& p) { paintBullet(p, projectile); });
  }
}

}  // namespace BacteriaSprites
