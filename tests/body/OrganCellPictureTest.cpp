/*
 * Checks the organ cell pictures in two ways: by the pixels painted into the atlas, and by the
 * atlas region each cell shows. For the first, measure() reduces a sprite to the mean of its
 * opaque pixels and distance() compares two such means. For the second, a whole OrganBody is
 * started, with or without painted sprites, and sameRegion() compares a cell's picture with the
 * atlas entry. The sprites must be registered before the cells start, or the cells get no
 * renderer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "body/OrganBody.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using bodytest::OrganBody;

// The opaque body of a sprite: how many pixels, their mean colour and mean chroma.
struct Body {
  int pixels = 0;
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float chroma = 0.0f;
};

// The colour fields hold sums during the loop and become means at the end. A sprite without opaque
// pixels keeps zeros, which avoids a division by zero.
Body measure(const vt::Sprite& sprite) {
  Body body;
  for (int y = sprite.y; y < sprite.y + sprite.height; ++y) {
    for (int x = sprite.x; x < sprite.x + sprite.width; ++x) {
      const vt::Color c = sprite.page->color(x, y);
      if (c.a < 0.9f) continue;  // the soft halo and the anti-aliased rim
      ++body.pixels;
      body.r += c.r;
      body.g += c.g;
      body.b += c.b;
      // Chroma is the widest gap between channels: (0.8, 0.5, 0.4) gives 0.4, and a pure grey
      // gives 0. Taking it per pixel keeps different hues from averaging out to grey.
      body.chroma += std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
    }
  }
  if (body.pixels > 0) {
    const float n = static_cast<float>(body.pixels);
    body.r /= n;
    body.g /= n;
    body.b /= n;
    body.chroma /= n;
  }
  return body;
}

float distance(const Body& a, const Body& b) {
  return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) +
                   (a.b - b.b) * (a.b - b.b));
}

// Compares the page and rectangle, not the address of the sprite object. A null b, as from a
// failed atlas lookup, counts as no match.
bool sameRegion(const vt::Sprite& a, const vt::Sprite* b) {
  return b != nullptr && a.page == b->page && a.x == b->x && a.y == b->y && a.width == b->width &&
         a.height == b->height;
}

constexpr std::array<const char*, 5> kBrain{"wordcell", "sportscell", "viewcell", "mindcell",
                                            "feelingcell"};
constexpr std::array<const char*, 6> kBodyOrgans{"lungcell", "heartcell",  "livercell",
                                                 "stocell",  "kidneycell", "intestinecell"};

TEST(OrganCellPictures, EachOrganHasItsHueTheBrainCloseTintsAndTheDeadMarkIsSmallAndGrey) {
  vt::Engine engine;
  OrganCellSprites::registerWith(engine);
  const vt::SpriteAtlas& atlas = engine.service<vt::SpriteAtlas>();
  // A missing sprite fails the test but yields an empty Body, so the other organs are still
  // measured.
  auto body = [&](const std::string& word) {
    const vt::Sprite* sprite = atlas.find("organcell/" + word);
    EXPECT_NE(sprite, nullptr) << word;
    return sprite ? measure(*sprite) : Body{};
  };

  // The two brain pictures furthest apart must still be closer than any brain picture is to
  // another organ's. Pairing a picture with itself adds a distance of 0 and cannot raise the
  // maximum.
  float widestbrain = 0.0f;
  for (const char* a : kBrain) {
    for (const char* b : kBrain) widestbrain = std::max(widestbrain, distance(body(a), body(b)));
  }
  float nearestother = 1e9f;
  for (const char* a : kBrain) {
    for (const char* b : kBodyOrgans)
      nearestother = std::min(nearestother, distance(body(a), body(b)));
  }
  EXPECT_LT(widestbrain, nearestother);
  for (const char* a : kBodyOrgans) {
    for (const char* b : kBodyOrgans) {
      // Comparing pointers is enough here, because both loops walk the same array.
      if (a == b) continue;
      EXPECT_GT(distance(body(a), body(b)), 0.08f) << a << " " << b;
    }
  }

  const vt::Sprite* dead = atlas.find(Baseorgancell::deadmarksprite);
  ASSERT_NE(dead, nullptr);
  const Body mark = measure(*dead);
  EXPECT_LT(mark.chroma, 0.03f);
  for (const char* word : kBodyOrgans) {
    SCOPED_TRACE(word);
    const Body living = body(word);
    EXPECT_GT(living.chroma, 0.12f);
    // Integer arithmetic: a living body of 100 pixels allows a mark of at most 59.
    EXPECT_LT(mark.pixels, living.pixels * 6 / 10);
  }
}

TEST(OrganCellPictures, CellsShowTheirOrgansPictureAndTheDeadMarkWhileDead) {
  OrganBody body({.painted = true});
  body.step();
  const vt::SpriteAtlas& atlas = body.engine.service<vt::SpriteAtlas>();
  const vt::Sprite* dead = atlas.find(Baseorgancell::deadmarksprite);

  for (vt::GameObject* cell : body.allcells) {
    SCOPED_TRACE(cell->name());
    const Baseorgancell& life = body.life(cell);
    const vt::SpriteRenderer* picture = cell->getComponent<vt::SpriteRenderer>();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(sameRegion(picture->sprite(), atlas.find(life.livingsprite())));
  }
  // The brain has two cells per function in tag order, so index 4 is the first cell of the third
  // function. Kidney index 2 is the right kidney's single cell.
  EXPECT_EQ(body.life("brain", 4).livingsprite(), "organcell/viewcell");
  EXPECT_EQ(body.life("kidneycell", 2).livingsprite(), "organcell/kidneycell");

  for (const char* word : {"brain", "lungcell", "heartcell", "kidneycell"}) {
    SCOPED_TRACE(word);
    vt::GameObject* cell = body.cells.at(word).at(1);
    Baseorgancell& life = body.life(cell);
    // The reference is held across death and rebirth, so the same renderer must change its sprite
    // both times.
    const vt::SpriteRenderer& picture = *cell->getComponent<vt::SpriteRenderer>();
    life.lifeController(true, "bybullet");
    EXPECT_TRUE(sameRegion(picture.sprite(), dead));
    life.lifeController(false, "");
    EXPECT_TRUE(sameRegion(picture.sprite(), atlas.find(life.livingsprite())));
  }
}

// Without painted sprites the cells must still start, just without a renderer.
TEST(OrganCellPictures, UnpaintedCellsKeepNoPicture) {
  OrganBody body;
  body.step();
  for (vt::GameObject* cell : body.allcells) {
    EXPECT_EQ(cell->getComponent<vt::SpriteRenderer>(), nullptr) << cell->name();
  }
  EXPECT_EQ(body.engine.service<vt::SpriteAtlas>().find(Baseorgancell::deadmarksprite), nullptr);
}

}  // namespace
