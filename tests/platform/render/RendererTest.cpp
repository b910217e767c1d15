#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/FogOfWar.h"
#include "platform/render/FogRevealer.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"

namespace {

// A camera of size 5 at the origin on a 540 x 960 screen (96 pixels per unit) and a 100-pixel
// square sprite at 100 pixels per unit (one unit across).
struct WorldScene {
  vt::Engine engine;
  vt::Camera* camera;
  vt::DrawList list;

  WorldScene() {
    engine.service<vt::Renderer>().setScreenSize(540, 960);
    vt::GameObject& eye = engine.createObject("Main Camera");
    eye.setTag("MainCamera");
    eye.transform().setLocalPosition({0, 0, -10});
    camera = &eye.addComponent<vt::Camera>();
    camera->orthographicSize = 5.0f;
    engine.service<vt::SpriteAtlas>().paint("test/square", 100, 100, 100.0f, [](vt::Painter& p) {
      p.fillRoundedRect(0, 0, 100, 100, 0, vt::Color::white());
    });
  }
  vt::SpriteRenderer& sprite(const char* name, vt::Vec3 at, int order, uint32_t rgb) {
    vt::GameObject& o = engine.createObject(name);
    o.transform().setLocalPosition(at);
    vt::SpriteRenderer& s = o.addComponent<vt::SpriteRenderer>("test/square");
    s.sortingOrder = order;
    s.color = vt::Color::hex(rgb);
    return s;
  }
  void build() { engine.service<vt::Renderer>().buildDrawList(list); }
  // The red byte of each quad in drawing order (the tests colour sprites by their red).
  std::vector<int> reds() const {
    std::vector<int> out;
    for (size_t q = 0; q < list.quadCount(); ++q) out.push_back(list.vertices()[q * 4].r);
    return out;
  }
};

TEST(RendererTest, DrawsBySortingOrderThenNearerZThenCreation) {
  WorldScene s;
  s.sprite("a", {0, 0, 0}, 1, 0x010000);
  s.sprite("b", {0, 0, 5}, 1, 0x020000);   // same order, farther: under a
  s.sprite("c", {0, 0, -5}, 0, 0x030000);  // lower order: under everything of order 1
  s.sprite("d", {0, 0, 0}, 1, 0x040000);   // same order and z as a: made later, on top
  s.sprite("e", {0, 0, 9}, 2, 0x050000);
  s.build();
  EXPECT_EQ(s.reds(), (std::vector<int>{3, 2, 1, 4, 5}));
}

TEST(RendererTest, HiddenSpritesAreNotDrawn) {
  WorldScene s;
  s.sprite("shown", {0, 0, 0}, 0, 0x010000);
  s.sprite("invisible", {0, 0, 0}, 0, 0x020000).visible = false;
  s.sprite("disabled", {0, 0, 0}, 0, 0x030000).setEnabled(false);
  s.sprite("inactive", {0, 0, 0}, 0, 0x040000).gameObject().setActive(false);
  s.sprite("transparent", {0, 0, 0}, 0, 0x050000).color.a = 0.0f;
  s.sprite("empty", {0, 0, 0}, 0, 0x060000).setSprite(static_cast<const vt::Sprite*>(nullptr));
  s.sprite("destroyed", {0, 0, 0}, 0, 0x070000);
  s.engine.destroy(s.engine.find("destroyed"));
  s.sprite("far", {40, 0, 0}, 0, 0x080000);
  s.sprite("edge", {3.2f, 0, 0}, 0, 0x090000);  // view half width 2.8125; half a unit overlaps
  s.build();
  EXPECT_EQ(s.reds(), (std::vector<int>{1, 9}));
  EXPECT_EQ(s.engine.service<vt::Renderer>().stats().sprites, 2);
}

TEST(RendererTest, QuadFollowsPositionRotationScaleAndFlip) {
  WorldScene s;
  vt::SpriteRenderer& r = s.sprite("one", {1, 2, 0}, 0, 0xFF0000);
  s.build();
  ASSERT_EQ(s.list.quadCount(), 1u);
  const std::vector<vt::DrawVertex>& v = s.list.vertices();
  // 96 px per unit; world (1, 2) is pixel (270 + 96, 480 - 192); the unit square spans 96 px.
  EXPECT_NEAR(v[0].x, 366 - 48, 1e-3);
  EXPECT_NEAR(v[0].y, 288 - 48, 1e-3);
  EXPECT_NEAR(v[2].x, 366 + 48, 1e-3);
  EXPECT_NEAR(v[2].y, 288 + 48, 1e-3);
  float u0 = v[0].u;
  float u1 = v[1].u;

  r.transform().setLocalRotation(90.0f);
  r.transform().setLocalScale({2, 1, 1});
  r.flipX = true;
  s.build();
  // Turned a quarter counter-clockwise: the top-left corner goes to the bottom-left, and the
  // long side (2 units) now runs up the screen.
  EXPECT_NEAR(s.list.vertices()[0].x, 366 - 48, 1e-3);
  EXPECT_NEAR(s.list.vertices()[0].y, 288 + 96, 1e-3);
  EXPECT_NEAR(s.list.vertices()[1].y, 288 - 96, 1e-3);
  EXPECT_FLOAT_EQ(s.list.vertices()[0].u, u1);
  EXPECT_FLOAT_EQ(s.list.vertices()[1].u, u0);
}

// A sprite seen through a zoomed-in camera can be many times the screen: its quad is cut to
// the screen with its texture region, so the device never handles more than the screen.
TEST(RendererTest, QuadsLargerThanTheScreenAreCutToItWithTheirTexture) {
  struct Case {
    const char* name;
    vt::Vec3 at;
    vt::Vec3 scale;
    size_t quads;
  };
  const Case cases[] = {
      {"inside", {0, 0, 0}, {1, 1, 1}, 1},
      {"huge_around_the_screen", {0.3f, -0.2f, 0}, {5000, 5000, 1}, 1},
      {"huge_mirrored", {0, 0, 0}, {-5000, 3000, 1}, 1},
      {"across_the_left_edge", {-2.8f, 0, 0}, {1, 1, 1}, 1},
      {"wide_strip_above", {0, 4.9f, 0}, {400, 1, 1}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorldScene s;
    vt::SpriteRenderer& r = s.sprite("one", c.at, 0, 0xFF0000);
    r.transform().setLocalScale(c.scale);
    s.build();
    ASSERT_EQ(s.list.quadCount(), c.quads);
    const std::vector<vt::DrawVertex>& v = s.list.vertices();
    for (const vt::DrawVertex& corner : v) {
      EXPECT_GE(corner.x, 0.0f);
      EXPECT_LE(corner.x, 540.0f);
      EXPECT_GE(corner.y, 0.0f);
      EXPECT_LE(corner.y, 960.0f);
    }
    // The texel under any screen point is the one the whole quad would have put there.
    const vt::Sprite& sprite = r.sprite();
    float page = static_cast<float>(sprite.page->width());
    float half = 0.5f * sprite.width / sprite.pixelsPerUnit * 96.0f;  // pixels per unit scale 1
    float centreX = 270.0f + c.at.x * 96.0f;
    float left = centreX - half * c.scale.x;
    float probe = std::clamp(270.0f, std::min(v[0].x, v[1].x), std::max(v[0].x, v[1].x));
    float t = (probe - v[0].x) / (v[1].x - v[0].x);
    float u = v[0].u + t * (v[1].u - v[0].u);
    float whole = (probe - left) / (2.0f * half * c.scale.x);
    float u0 = sprite.x / page;
    float u1 = (sprite.x + sprite.width) / page;
    EXPECT_NEAR(u, u0 + whole * (u1 - u0), 1e-4f);
  }
}

TEST(RendererTest, MirroredSpriteKeepsTheUsualWindingWithItsTextureFlipped) {
  WorldScene s;
  vt::SpriteRenderer& r = s.sprite("one", {1, 2, 0}, 0, 0xFF0000);
  s.build();
  std::vector<vt::DrawVertex> plain = s.list.vertices();
  auto winding = [](const std::vector<vt::DrawVertex>& v) {
    return (v[1].x - v[0].x) * (v[2].y - v[0].y) - (v[1].y - v[0].y) * (v[2].x - v[0].x);
  };
  for (vt::Vec3 scale : {vt::Vec3{-1, 1, 1}, vt::Vec3{1, -1, 1}}) {
    r.transform().setLocalScale(scale);
    s.build();
    const std::vector<vt::DrawVertex>& v = s.list.vertices();
    ASSERT_EQ(v.size(), 4u);
    // Same winding as an unmirrored quad (the software renderer needs it), same pixels, and
    // each corner keeps the texture point the mirror gives it.
    EXPECT_GT(winding(v) * winding(plain), 0.0f);
    float minX = std::min({v[0].x, v[1].x, v[2].x, v[3].x});
    float maxY = std::max({v[0].y, v[1].y, v[2].y, v[3].y});
    EXPECT_NEAR(minX, 366 - 48, 1e-3);
    EXPECT_NEAR(maxY, 288 + 48, 1e-3);
    for (const vt::DrawVertex& corner : v) {
      bool left = corner.x < 366;
      bool top = corner.y < 288;
      bool texLeft = corner.u == std::min(plain[0].u, plain[1].u);
      bool texTop = corner.v == std::min(plain[0].v, plain[2].v);
      EXPECT_EQ(texLeft, scale.x > 0 ? left : !left);
      EXPECT_EQ(texTop, scale.y > 0 ? top : !top);
    }
  }
}

TEST(RendererTest, ThousandsOfSpritesOnOnePageAreOneCall) {
  WorldScene s;
  for (int i = 0; i < 3000; ++i) {
    s.sprite("many", {std::fmod(i * 0.37f, 5.0f) - 2.5f, std::fmod(i * 0.11f, 9.0f) - 4.5f, 0},
             i % 4, 0xFFFFFF);
  }
  s.build();
  EXPECT_EQ(s.list.quadCount(), 3000u);
  EXPECT_EQ(s.list.commands().size(), 1u);
  EXPECT_EQ(s.list.indices().size(), 3000u * 6u);
}

TEST(RendererTest, FogHidesMarkedSpritesOutsideRevealersUntilSwitchedOff) {
  WorldScene s;
  vt::FogOfWar& fog = s.camera->gameObject().addComponent<vt::FogOfWar>();
  fog.softness = 0.5f;
  vt::GameObject& scout = s.engine.createObject("scout");
  scout.transform().setLocalPosition({-1, -1, 0});
  scout.addComponent<vt::FogRevealer>().radius = 1.5f;
  s.sprite("map", {2, 3, 0}, 0, 0x010000);  // not marked: always drawn, under the fog
  s.sprite("seen", {-1.5f, -0.5f, 0}, 1, 0x020000).hiddenByFog = true;
  s.sprite("unseen", {1.5f, 2, 0}, 1, 0x030000).hiddenByFog = true;
  s.build();
  std::vector<int> reds = s.reds();
  ASSERT_EQ(reds.size(), 3u);  // two sprites and the fog layer over them
  EXPECT_EQ(reds[0], 1);
  EXPECT_EQ(reds[1], 2);
  EXPECT_TRUE(fog.revealed({-1.5f, -0.5f}));
  EXPECT_FALSE(fog.revealed({1.5f, 2}));

  // The fog picture: clear over the scout, dark far from it.
  const std::shared_ptr<const vt::Bitmap>& layer = s.list.commands().back().texture;
  ASSERT_TRUE(layer);
  int cell = fog.cellPixels;
  vt::Vec3 scoutPixel = s.camera->worldToScreen({-1, -1, 0});
  int cx = static_cast<int>(scoutPixel.x) / cell;
  int cy = static_cast<int>(960 - scoutPixel.y) / cell;
  EXPECT_EQ(layer->at(cx, cy)[3], 0);
  EXPECT_EQ(layer->at(2, 2)[3], vt::Color::toByte(fog.color.a));

  fog.setEnabled(false);
  s.build();
  EXPECT_EQ(s.reds(), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(fog.revealed({1.5f, 2}));
}

}  // namespace
