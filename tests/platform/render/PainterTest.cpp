#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/Painter.h"
#include "platform/render/SpriteAtlas.h"

namespace {

TEST(PainterTest, ShapesAreSolidInsideClearOutsideAndSmoothOnTheEdge) {
  vt::Bitmap bitmap(64, 64);
  vt::Painter painter(bitmap);
  painter.fillCircle({32, 32}, 20, vt::Color::hex(0xFF0000));
  EXPECT_EQ(bitmap.at(32, 32)[3], 255);
  EXPECT_EQ(bitmap.at(32, 32)[0], 255);
  EXPECT_EQ(bitmap.at(2, 2)[3], 0);
  EXPECT_EQ(bitmap.at(32 + 25, 32)[3], 0);
  // A pixel the edge cuts through is partly covered.
  int partial = 0;
  for (int x = 0; x < 64; ++x) {
    uint8_t a = bitmap.at(x, 32)[3];
    if (a > 0 && a < 255) ++partial;
  }
  EXPECT_GE(partial, 2);
  EXPECT_LE(partial, 4);

  // Half-transparent paint over it mixes.
  painter.fillRoundedRect(0, 0, 64, 64, 0, vt::Color::hex(0x0000FF, 0.5f));
  const uint8_t* mixed = bitmap.at(32, 32);
  EXPECT_NEAR(mixed[0], 128, 2);
  EXPECT_NEAR(mixed[2], 128, 2);
  EXPECT_EQ(mixed[3], 255);
  EXPECT_NEAR(bitmap.at(2, 2)[3], 128, 2);
}

TEST(PainterTest, PolylineIsOneShapeThroughItsPoints) {
  vt::Bitmap bitmap(64, 64);
  vt::Painter painter(bitmap);
  // A zigzag whose second leg crosses back over the first, half transparent.
  const vt::Vec2 points[] = {{8, 8}, {56, 56}, {56, 8}, {8, 56}};
  painter.polyline(points, 4.0f, vt::Color::hex(0xFF0000, 0.5f));
  // On every leg, and at the crossing, the paint is laid once.
  for (vt::Vec2 p : {vt::Vec2{20, 20}, vt::Vec2{56, 30}, vt::Vec2{20, 44}, vt::Vec2{32, 32}}) {
    EXPECT_NEAR(bitmap.at(static_cast<int>(p.x), static_cast<int>(p.y))[3], 128, 3)
        << p.x << "," << p.y;
  }
  // Inside the line's box but away from every leg: clear.
  EXPECT_EQ(bitmap.at(32, 12)[3], 0);
  EXPECT_EQ(bitmap.at(12, 32)[3], 0);
  // Two separate lines over the same crossing lay it twice.
  vt::Bitmap twice(64, 64);
  vt::Painter other(twice);
  other.line({8, 8}, {56, 56}, 4.0f, vt::Color::hex(0xFF0000, 0.5f));
  other.line({56, 8}, {8, 56}, 4.0f, vt::Color::hex(0xFF0000, 0.5f));
  EXPECT_GT(twice.at(32, 32)[3], 180);

  // Points outside the picture are clipped; one point is a dot; none is nothing.
  vt::Bitmap small(16, 16);
  vt::Painter clipped(small);
  const vt::Vec2 across[] = {{-40, 8}, {60, 8}};
  clipped.polyline(across, 2.0f, vt::Color::white());
  EXPECT_EQ(small.at(0, 8)[3], 255);
  EXPECT_EQ(small.at(15, 8)[3], 255);
  EXPECT_EQ(small.at(8, 2)[3], 0);
  const vt::Vec2 dot[] = {{4, 4}};
  clipped.polyline(dot, 3.0f, vt::Color::white());
  EXPECT_EQ(small.at(4, 4)[3], 255);
  clipped.polyline({}, 3.0f, vt::Color::white());
}

TEST(PainterTest, BleedingGivesClearPixelsTheirNeighboursColour) {
  vt::Bitmap bitmap(8, 8);
  bitmap.set(3, 3, vt::Color::hex(0x20C040));
  bitmap.bleedEdges(2);
  EXPECT_EQ(bitmap.at(4, 4)[1], 0xC0);
  EXPECT_EQ(bitmap.at(4, 4)[3], 0) << "alpha stays clear";
  EXPECT_EQ(bitmap.at(5, 5)[1], 0xC0);
  EXPECT_EQ(bitmap.at(7, 7)[1], 0) << "two passes reach two pixels";
}

TEST(SpriteAtlasTest, SpritesAreFoundByPathAndNeverOverlap) {
  vt::Engine engine;
  vt::SpriteAtlas& atlas = engine.service<vt::SpriteAtlas>();
  ASSERT_NE(atlas.find(vt::SpriteAtlas::kWhite), nullptr);
  ASSERT_NE(atlas.find("ui/panel"), nullptr);
  EXPECT_TRUE(atlas.find("ui/panel")->border.any());
  EXPECT_EQ(atlas.find("nothing/here"), nullptr);

  std::vector<vt::Sprite> made;
  for (int i = 0; i < 120; ++i) {
    int size = 40 + (i * 37) % 200;
    vt::Color c = vt::Color::bytes(i, 255 - i, 7);
    made.push_back(atlas.paint("test/" + std::to_string(i), size, size / 2 + 10, 100.0f,
                               [c](vt::Painter& p) { p.fillRoundedRect(0, 0, 999, 999, 0, c); }));
  }
  made.push_back(atlas.paint("test/huge", 3000, 40, 100.0f, [](vt::Painter&) {}));
  EXPECT_EQ(made.back().page->width(), 3000 + 2 * vt::SpriteAtlas::kPadding);
  for (size_t a = 0; a < made.size(); ++a) {
    for (size_t b = a + 1; b < made.size(); ++b) {
      if (made[a].page != made[b].page) continue;
      bool apart = made[a].x + made[a].width + vt::SpriteAtlas::kPadding <= made[b].x ||
                   made[b].x + made[b].width + vt::SpriteAtlas::kPadding <= made[a].x ||
                   made[a].y + made[a].height + vt::SpriteAtlas::kPadding <= made[b].y ||
                   made[b].y + made[b].height + vt::SpriteAtlas::kPadding <= made[a].y;
      ASSERT_TRUE(apart) << a << " and " << b << " overlap";
    }
  }
  // Each region holds its own picture.
  for (int i = 0; i < 120; i += 17) {
    const vt::Sprite* s = atlas.find("test/" + std::to_string(i));
    ASSERT_NE(s, nullptr);
    const uint8_t* p = s->page->at(s->x + s->width / 2, s->y + s->height / 2);
    EXPECT_EQ(p[0], i);
    EXPECT_EQ(p[1], 255 - i);
  }
}

// A picture is painted when its pixels are first needed, once, and the same as it would have
// been at once.
TEST(SpriteAtlasTest, PicturesArePaintedWhenFirstNeededAndOnlyOnce) {
  vt::Engine engine;
  vt::SpriteAtlas& atlas = engine.service<vt::SpriteAtlas>();
  const size_t before = atlas.regionCount();
  EXPECT_EQ(atlas.waitingCount(), before) << "the engine's own sprites wait too";
  int red = 0;
  int green = 0;
  const vt::Sprite& a = atlas.paint("test/red", 20, 10, 100.0f, [&red](vt::Painter& p) {
    ++red;
    p.fillRoundedRect(0, 0, 20, 10, 0, vt::Color::hex(0xFF0000));
  });
  const vt::Sprite& b = atlas.paint("test/green", 30, 30, 100.0f, [&green](vt::Painter& p) {
    ++green;
    p.fillRoundedRect(0, 0, 30, 30, 0, vt::Color::hex(0x00FF00));
  });
  ASSERT_EQ(a.page, b.page);
  EXPECT_EQ(a.width, 20) << "placed and sized before it is painted";
  EXPECT_EQ(red + green, 0);

  // One sprite's pixels paint that sprite alone.
  const vt::Bitmap& page = a.paintedPage();
  EXPECT_EQ(red, 1);
  EXPECT_EQ(green, 0);
  EXPECT_EQ(page.at(a.x + 10, a.y + 5)[0], 255);
  EXPECT_EQ(page.at(b.x + 15, b.y + 15)[3], 0) << "the other region is still blank";
  const uint32_t version = page.version();

  // The whole page (a draw list's texture) paints what still waits, and says it changed.
  std::shared_ptr<const vt::Bitmap> texture = b.page->texture();
  EXPECT_EQ(texture.get(), &page);
  EXPECT_EQ(green, 1);
  EXPECT_GT(texture->version(), version);
  EXPECT_EQ(texture->at(b.x + 15, b.y + 15)[1], 255);
  b.page->texture();
  a.paintedPage();
  EXPECT_EQ(red + green, 2) << "each picture is painted once";

  // A painting may read another sprite, on its own page too, and add a picture.
  const vt::Sprite& copy = atlas.paint("test/copy", 4, 4, 100.0f, [&atlas](vt::Painter& p) {
    const vt::Sprite& from = *atlas.find("test/late");
    p.target().set(0, 0, from.paintedPage().color(from.x + 1, from.y + 1));
    atlas.paint("test/later", 4, 4, 100.0f, [](vt::Painter&) {});
  });
  atlas.paint("test/late", 4, 4, 100.0f, [](vt::Painter& p) {
    p.fillRoundedRect(0, 0, 4, 4, 0, vt::Color::hex(0x0000FF));
  });
  EXPECT_EQ(copy.page->color(copy.x, copy.y).b, 1.0f);
  ASSERT_EQ(atlas.pages().size(), 1u);
  EXPECT_EQ(atlas.waitingCount(), 0u)
      << "reading the page painted all of it, the picture added while painting too";
}

}  // namespace
