#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "app/HeadlessRun.h"
#include "content/battle/BattleScenes.h"
#include "content/battle/BattleSprites.h"
#include "content/battle/StageBalance.h"
#include "content/body/OrganLabels.h"
#include "content/pathogens/PathogenPalette.h"
#include "core/Identifiers.h"
#include "platform/core/Engine.h"
#include "platform/core/TempDir.h"
#include "platform/render/Sprite.h"

namespace {

constexpr int kWidth = 540;
// kPixelsPerUnit divides this by twice the camera size, so the size is half the visible height in
// map units.
constexpr int kHeight = 960;
// Screen pixels per map unit at the far end of the zoom (the whole body), where the
// silhouettes are smallest.
constexpr float kPixelsPerUnit = kHeight / (2.0f * BattleScenes::kCameraSize);

struct Lab {
  float l, a, b;
};

// sRGB (0..1) to CIELAB under D65.
Lab toLab(float r, float g, float b) {
  // The matrix below needs linear light, so the sRGB curve is undone first. The two branches meet
  // at 0.04045, where both give about 0.0031.
  auto linear = [](float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
  };
  r = linear(r);
  g = linear(g);
  b = linear(b);
  float x = (0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f;
  float y = 0.2126f * r + 0.7152f * g + 0.0722f * b;
  float z = (0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f;
  // A cube root with a straight piece near zero, where the root alone would be too steep. White
  // (1, 1, 1) gives x, y and z of about 1, hence l = 100 and a and b near 0.
  auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f; };
  return {116.0f * f(y) - 16.0f, 500.0f * (f(x) - f(y)), 200.0f * (f(y) - f(z))};
}

Lab toLab(const vt::Color& c) { return toLab(c.r, c.g, c.b); }

// CIE76 colour difference.
float deltaE(const Lab& p, const Lab& q) {
  return std::sqrt((p.l - q.l) * (p.l - q.l) + (p.a - q.a) * (p.a - q.a) +
                   (p.b - q.b) * (p.b - q.b));
}

// Alpha of a sprite pixel, 0..1.
float alphaAt(const vt::Sprite& s, int x, int y) {
  const std::vector<uint8_t>& page = s.page->pixels();
  // A sprite is a rectangle within its page, so its own offset is added and rows advance by the
  // page's width, not the sprite's. Each pixel takes four bytes, with alpha last.
  size_t i = (static_cast<size_t>(s.y + y) * s.page->width() + s.x + x) * 4;
  return page[i + 3] / 255.0f;
}

// The colour a sprite reads as from afar: the mean of its opaque pixels.
vt::Color meanColour(const vt::Sprite& s) {
  const std::vector<uint8_t>& page = s.page->pixels();
  double r = 0, g = 0, b = 0;
  int n = 0;
  for (int y = 0; y < s.height; ++y) {
    for (int x = 0; x < s.width; ++x) {
      size_t i = (static_cast<size_t>(s.y + y) * s.page->width() + s.x + x) * 4;
      // Transparent pixels and soft edges are left out, or they would pull the mean away from the
      // body colour.
      if (page[i + 3] < 200) continue;
      r += page[i];
      g += page[i + 1];
      b += page[i + 2];
      ++n;
    }
  }
  // With no opaque pixel there is nothing to divide by.
  if (n == 0) return vt::Color::clear();
  return {static_cast<float>(r / n / 255.0), static_cast<float>(g / n / 255.0),
          static_cast<float>(b / n / 255.0)};
}

// The sprite as it is shown at the opening zoom: its coverage box-filtered down to screen
// pixels and centred on a square grid, covered where more than half of it is opaque.
constexpr int kGrid = 32;
using Mask = std::array<bool, kGrid * kGrid>;

Mask shownMask(const vt::Sprite& s) {
  float step = s.pixelsPerUnit / kPixelsPerUnit;  // sprite pixels per screen pixel
  // Rounded up so that a partly filled last column still gets a cell.
  int w = static_cast<int>(std::ceil(s.width / step));
  int h = static_cast<int>(std::ceil(s.height / step));
  Mask mask{};
  for (int gy = 0; gy < h; ++gy) {
    for (int gx = 0; gx < w; ++gx) {
      float sum = 0.0f;
      int n = 0;
      // Both ends are cut to whole pixels in the same way, so neighbouring cells neither overlap
      // nor leave gaps. With a step of 2.5, cell 0 takes rows 0 and 1, and cell 1 takes rows 2 to
      // 4.
      for (int y = static_cast<int>(gy * step); y < std::min(s.height, int((gy + 1) * step)); ++y) {
        for (int x = static_cast<int>(gx * step); x < std::min(s.width, int((gx + 1) * step));
             ++x) {
          sum += alphaAt(s, x, y) > 0.6f ? 1.0f : 0.0f;
          ++n;
        }
      }
      // Centring makes overlap compare shapes, not positions: a picture 20 cells wide starts at
      // column 6. One wider than the grid gets a negative start, and its outer cells are dropped
      // below.
      int mx = gx + (kGrid - w) / 2;
      int my = gy + (kGrid - h) / 2;
      // A cell can hold no sprite pixel when the step is below 1; it stays uncovered and the
      // division is avoided.
      if (n > 0 && mx >= 0 && my >= 0 && mx < kGrid && my < kGrid) {
        mask[static_cast<size_t>(my * kGrid + mx)] = sum / static_cast<float>(n) > 0.5f;
      }
    }
  }
  return mask;
}

int count(const Mask& m) { return static_cast<int>(std::count(m.begin(), m.end(), true)); }

// Shared cells over cells covered in either mask. Two masks of 100 cells sharing 80 give 80 / 120
// = 0.67. Two empty masks count as identical, so they fail the silhouette test instead of passing
// it.
float overlap(const Mask& a, const Mask& b) {
  int both = 0, either = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    both += a[i] && b[i];
    either += a[i] || b[i];
  }
  return either > 0 ? static_cast<float>(both) / static_cast<float>(either) : 1.0f;
}

// The nine antigen types a stage raises ("v_hiv" is reserved).
std::vector<std::string_view> raisedTypes() {
  std::vector<std::string_view> out;
  for (std::string_view type : Identifiers::antigentypes) {
    if (type != Identifiers::hiv) out.push_back(type);
  }
  return out;
}

TEST(Readability, Stage1AtTheOpeningZoomNamesEveryOrganInView) {
  TempDir dir;
  RunOptions options;
  options.headless = true;
  options.scene = "Stage1";
  options.frames = 90;
  options.autoDismiss = true;
  options.dataDir = (dir.path() / "data").string();
  options.screenshot = (dir.path() / "stage1.png").string();
  ASSERT_EQ(runHeadless(options), 0);
  SDL_Surface* loaded = IMG_Load(options.screenshot.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(shot, nullptr);
  ASSERT_EQ(shot->w, kWidth);
  ASSERT_EQ(shot->h, kHeight);
  auto pixel = [shot](int x, int y) {
    const uint8_t* p = static_cast<const uint8_t*>(shot->pixels) + y * shot->pitch + x * 4;
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  // A label is drawn where its pin shows: white letters on a dark plate. Nothing else on the
  // opening view is that white (organ cells, pathogens and the body are all tinted). Pins
  // under the top bars (the first 150 pixels) or off the screen are not asked for.
  StageBalance::View view = StageBalance::openingView("Stage1");
  const float pixelsPerUnit = kHeight / (2.0f * view.size);
  int named = 0;
  for (const OrganLabels::Pin& pin : OrganLabels::pins()) {
    float sx = kWidth * 0.5f + (pin.at.x - view.centre.x) * pixelsPerUnit;
    float sy = kHeight * 0.5f - (pin.at.y - view.centre.y) * pixelsPerUnit;
    if (sx < 40 || sx > kWidth - 40 || sy < 150 || sy > kHeight - 10) continue;
    ++named;
    int letters = 0;
    for (int y = static_cast<int>(sy) - 10; y <= static_cast<int>(sy) + 10; ++y) {
      for (int x = static_cast<int>(sx) - 50; x <= static_cast<int>(sx) + 50; ++x) {
        if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) continue;
        std::array<int, 3> c = pixel(x, y);
        letters += c[0] > 215 && c[1] > 215 && c[2] > 215;
      }
    }
    EXPECT_GE(letters, 20) << pin.key << " at " << sx << ", " << sy;
  }
  // The lungs, the heart and the liver at least.
  EXPECT_GE(named, 3);
  SDL_FreeSurface(shot);
}

TEST(Readability, PathogenColoursStayApartFromOrgansAndEachOther) {
  vt::Engine engine;
  BattleSprites::ensurePainted(engine);
  const char* const organs[] = {"wordcell",    "sportscell", "viewcell",     "mindcell",
                                "feelingcell", "lungcell",   "heartcell",    "livercell",
                                "stocell",     "kidneycell", "intestinecell"};
  struct Seen {
    std::string name;
    Lab lab;
  };
  std::vector<Seen> backdrop;
  for (const char* word : organs) {
    const vt::Sprite* cell = engine.resources().find<vt::Sprite>("organcell/" + std::string(word));
    ASSERT_NE(cell, nullptr) << word;
    backdrop.push_back({word, toLab(meanColour(*cell))});
  }
  const vt::Sprite* dead = engine.resources().find<vt::Sprite>("organcell/dead");
  ASSERT_NE(dead, nullptr);
  backdrop.push_back({"dead cell", toLab(meanColour(*dead))});
  backdrop.push_back({"macrophage cream", toLab(vt::Color::hex(0xF3E6BE))});
  backdrop.push_back({"background", toLab(vt::Color::hex(0x3A0A14))});
  for (const PathogenPalette::Base& variation : PathogenPalette::variations) {
    backdrop.push_back({std::string(variation.type), toLab(vt::Color::hex(variation.rgb))});
  }

  // On this scale black and white are 100 apart.
  constexpr float kApart = 20.0f;
  std::vector<std::string_view> types = raisedTypes();
  for (size_t i = 0; i < types.size(); ++i) {
    Lab base = toLab(PathogenPalette::baseColour(types[i]));
    for (const Seen& seen : backdrop) {
      EXPECT_GE(deltaE(base, seen.lab), kApart) << types[i] << " against " << seen.name;
    }
    // Starting at i + 1 compares each pair once and no type with itself.
    for (size_t j = i + 1; j < types.size(); ++j) {
      EXPECT_GE(deltaE(base, toLab(PathogenPalette::baseColour(types[j]))), kApart)
          << types[i] << " against " << types[j];
    }
  }
}

TEST(Readability, EveryTypeKeepsItsOwnSilhouetteAtTheOpeningZoom) {
  vt::Engine engine;
  BattleSprites::ensurePainted(engine);
  std::vector<std::string_view> types = raisedTypes();
  std::vector<Mask> masks;
  for (std::string_view type : types) {
    const vt::Sprite* sprite = engine.resources().find<vt::Sprite>(
        BattleSprites::variationPath(type, Identifiers::common));
    ASSERT_NE(sprite, nullptr) << type;
    // Masks keep the order of types, so one index serves both in the messages below.
    masks.push_back(shownMask(*sprite));
    // Big enough on screen to show a shape at all.
    EXPECT_GE(count(masks.back()), 30) << type;
  }
  // Every type against every other: the round viruses and the cancer cell too, so that none is
  // told apart by colour alone.
  for (size_t i = 0; i < masks.size(); ++i) {
    for (size_t j = i + 1; j < masks.size(); ++j) {
      EXPECT_LT(overlap(masks[i], masks[j]), 0.7f) << types[i] << " and " << types[j];
    }
  }
}

}  // namespace
