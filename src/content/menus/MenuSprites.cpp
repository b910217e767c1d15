/*
 * Paints the menus' pictures in code and registers them with the sprite atlas. Cells, vessels,
 * icons and marks are registered at startup. Stage pictures follow separately, because they are
 * composed from organ cell and pathogen sprites that have to be available first. For each of them
 * stageBitmap lays a ground, copies cells and a pathogen onto it with blit, and finally trims the
 * corners.
 */
#include "content/menus/MenuSprites.h"

#include <array>
#include <cmath>
#include <numbers>

#include "content/battle/BattleSprites.h"
#include "content/battle/VesselPainter.h"
#include "frontend/Lgvgitemcontroller.h"
#include "platform/core/Engine.h"
#include "platform/render/SpriteAtlas.h"

namespace MenuSprites {
namespace {
using vt::Bitmap;
using vt::Color;
using vt::Painter;
using vt::Vec2;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kIcon = 96;
constexpr Vec2 kIconCentre{48.0f, 48.0f};
const Color kWhite = Color::white();

void paintBloodCell(Painter& p) {
  const Vec2 c{64.0f, 64.0f};
  p.halo(c, 52.0f, 0.35f);
  // The darker disc is 4 pixels larger than the one painted over it and remains visible as the
  // cell's edge.
  p.fillCircle(c, 50.0f, Color::hex(0x8E1424));
  p.fillCircle(c, 46.0f, Color::hex(0xC8283A));
  // The dimple of a red blood cell: a darker middle inside a lighter rim.
  p.radialGradient(c, 30.0f, Color::hex(0x8A1020, 0.9f), Color::hex(0x8A1020, 0.0f));
  p.ring(c, 36.0f, 8.0f, Color::hex(0xE04A58, 0.35f));
  p.highlight(c, 44.0f, 0.5f);
}

void paintBlob(Painter& p) {
  const Vec2 c{64.0f, 64.0f};
  // Both outlines use the same wobble, so the darker blob shows as a rim that follows the lighter
  // one.
  const float wobble[] = {0.06f, 0.04f, 0.025f};
  p.halo(c, 50.0f, 0.35f);
  p.fillBlob(c, 46.0f, wobble, 0.7f, Color::hex(0xB8B0B4));
  p.fillBlob(c, 42.0f, wobble, 0.7f, Color::hex(0xF4EEF0));
  p.fillCircle(c + Vec2{5.0f, 6.0f}, 14.0f, Color::hex(0x9C9096));
  p.highlight(c, 40.0f, 0.6f);
}

void paintVessels(vt::SpriteAtlas& atlas) {
  const VesselPainter::Style style{
      Color::hex(0x7A1A2E, 0.45f), Color::hex(0xA03650, 0.28f), 0.4f, 0.5f, 0.45f, 0.74f};
  // The style is captured by value because the atlas may run the painter after this function has
  // returned.
  atlas.paint(kVessels, 384, 384, 16.0f, [style](Painter& p) {
    // Created inside the painter with a fixed seed, so painting again gives the same vessels. The
    // branches share it, so their order matters too.
    vt::Random random(41);
    // Pixel y grows downwards, so -pi/2 points up from the bottom edge. The other three branches
    // also start on an edge and head inwards.
    VesselPainter::branch(p, random, {192.0f, 384.0f}, -kPi / 2.0f, 110.0f, 10.0f, 6, style);
    VesselPainter::branch(p, random, {0.0f, 120.0f}, 0.3f, 90.0f, 7.0f, 5, style);
    VesselPainter::branch(p, random, {384.0f, 250.0f}, kPi - 0.25f, 90.0f, 7.0f, 5, style);
    VesselPainter::branch(p, random, {120.0f, 0.0f}, kPi / 2.0f - 0.3f, 80.0f, 6.0f, 5, style);
  });
}

void icon(vt::SpriteAtlas& atlas, const char* path, const std::function<void(Painter&)>& paint) {
  atlas.paint(path, kIcon, kIcon, 100.0f, paint);
}

// White areas take on the colour of the image showing the icon, while details in other colours are
// there to stand out against them.
void paintIcons(vt::SpriteAtlas& atlas) {
  icon(atlas, kBack, [](Painter& p) {
    p.line({70.0f, 48.0f}, {28.0f, 48.0f}, 10.0f, kWhite);
    p.line({28.0f, 48.0f}, {48.0f, 28.0f}, 10.0f, kWhite);
    p.line({28.0f, 48.0f}, {48.0f, 68.0f}, 10.0f, kWhite);
  });
  icon(atlas, kChevron, [](Painter& p) {
    p.line({36.0f, 26.0f}, {60.0f, 48.0f}, 9.0f, kWhite);
    p.line({60.0f, 48.0f}, {36.0f, 70.0f}, 9.0f, kWhite);
  });
  icon(atlas, kLock, [](Painter& p) {
    // The body hides the lower half of the shackle's ring.
    p.ring({48.0f, 40.0f}, 17.0f, 8.0f, kWhite);
    p.fillRoundedRect(22.0f, 42.0f, 74.0f, 84.0f, 9.0f, kWhite);
    p.fillCircle({48.0f, 58.0f}, 6.0f, Color::hex(0x3A2A30));
    p.line({48.0f, 60.0f}, {48.0f, 72.0f}, 5.0f, Color::hex(0x3A2A30));
  });
  icon(atlas, kPlay, [](Painter& p) {
    const std::array<Vec2, 3> tri{Vec2{32.0f, 22.0f}, Vec2{76.0f, 48.0f}, Vec2{32.0f, 74.0f}};
    p.fillPolygon(tri, kWhite);
  });
  icon(atlas, kFlag, [](Painter& p) {
    p.line({28.0f, 16.0f}, {28.0f, 82.0f}, 7.0f, kWhite);
    std::array<Vec2, 12> flag;
    // Fills the top edge forwards and the bottom edge backwards, so the twelve points run once
    // around the outline: i = 2 sets points 2 and 9. Filling both in the same direction would make
    // the polygon cross itself. Sharing one wave keeps the cloth 32 pixels high throughout.
    for (int i = 0; i < 6; ++i) {
      float x = 31.0f + i * 8.5f;
      float wave = std::sin(static_cast<float>(i) * 1.1f) * 4.0f;
      flag[static_cast<size_t>(i)] = {x, 18.0f + wave};
      flag[static_cast<size_t>(11 - i)] = {x, 50.0f + wave};
    }
    p.fillPolygon(flag, kWhite);
  });
  icon(atlas, kVirus, [](Painter& p) {
    // Eight spikes, 45 degrees apart. They start at radius 20 and the body of radius 23 is painted
    // afterwards, hiding their inner ends.
    for (int i = 0; i < 8; ++i) {
      float a = i * kPi / 4.0f;
      Vec2 dir{std::cos(a), std::sin(a)};
      p.line(kIconCentre + dir * 20.0f, kIconCentre + dir * 34.0f, 5.0f, kWhite);
      p.fillCircle(kIconCentre + dir * 36.0f, 6.0f, kWhite);
    }
    p.fillCircle(kIconCentre, 23.0f, kWhite);
    p.fillCircle(kIconCentre + Vec2{-6.0f, -4.0f}, 5.0f, Color::hex(0x5A4048));
    p.fillCircle(kIconCentre + Vec2{7.0f, 6.0f}, 4.0f, Color::hex(0x5A4048));
  });
  icon(atlas, kGear, [](Painter& p) {
    // The teeth come first so that the ring covers their inner ends.
    for (int i = 0; i < 8; ++i) {
      float a = i * kPi / 4.0f;
      Vec2 dir{std::cos(a), std::sin(a)};
      p.line(kIconCentre + dir * 22.0f, kIconCentre + dir * 34.0f, 14.0f, kWhite);
    }
    p.ring(kIconCentre, 20.0f, 16.0f, kWhite);
  });
  icon(atlas, kPower, [](Painter& p) {
    // A ring open at the top, with the bar through the gap.
    p.fillShape(
        0.0f, 0.0f, 96.0f, 96.0f,
        [](Vec2 px) {
          Vec2 d = px - kIconCentre;
          float ring = std::abs(std::sqrt(d.x * d.x + d.y * d.y) - 28.0f) - 5.0f;
          float gap = 11.0f - std::abs(d.x);
          return d.y < 0.0f ? std::max(ring, -gap) : ring;
        },
        kWhite);
    p.line({48.0f, 12.0f}, {48.0f, 42.0f}, 9.0f, kWhite);
  });
  icon(atlas, kCheck, [](Painter& p) {
    p.fillCircle(kIconCentre, 40.0f, Color::hex(0x2E8C8A));
    p.line({28.0f, 50.0f}, {42.0f, 64.0f}, 9.0f, kWhite);
    p.line({42.0f, 64.0f}, {70.0f, 34.0f}, 9.0f, kWhite);
  });
  icon(atlas, kStar, [](Painter& p) {
    std::array<Vec2, 10> star;
    // Points alternate between radius 42 and 18 in steps of 36 degrees, starting straight up:
    // point 0 is (48, 6) and point 1 about (58.6, 33.4).
    for (size_t i = 0; i < star.size(); ++i) {
      float a = static_cast<float>(i) * kPi / 5.0f - kPi / 2.0f;
      float reach = i % 2 == 0 ? 42.0f : 18.0f;
      star[i] = kIconCentre + Vec2{std::cos(a), std::sin(a)} * reach;
    }
    p.fillPolygon(star, kWhite);
  });
  icon(atlas, kHeart, [](Painter& p) {
    p.fillCircle({34.0f, 38.0f}, 18.0f, kWhite);
    p.fillCircle({62.0f, 38.0f}, 18.0f, kWhite);
    // At y = 44 the outer edges of the two circles lie at x = 17 and x = 79, so the straight sides
    // continue from them without a step.
    const std::array<Vec2, 4> tip{Vec2{17.0f, 44.0f}, Vec2{79.0f, 44.0f}, Vec2{48.0f, 82.0f},
                                  Vec2{17.0f, 44.0f}};
    p.fillPolygon(tip, kWhite);
    // The crack of a failing organ.
    const Color crack = Color::hex(0x2A1A20);
    p.line({50.0f, 26.0f}, {42.0f, 44.0f}, 4.5f, crack);
    p.line({42.0f, 44.0f}, {54.0f, 54.0f}, 4.5f, crack);
    p.line({54.0f, 54.0f}, {46.0f, 72.0f}, 4.5f, crack);
  });
}

// The marks of a chosen and an unchosen entry (shared with the medicine panel).
void paintMarks(vt::SpriteAtlas& atlas) {
  // A mark already in the atlas is kept, so whichever side registers first decides its look.
  if (!atlas.find(Lgvgitemcontroller::kSelectedMark)) {
    atlas.paint(Lgvgitemcontroller::kSelectedMark, 64, 64, 100.0f, [](Painter& p) {
      const Vec2 c{32.0f, 32.0f};
      p.fillCircle(c, 26.0f, Color::hex(0x2E8C8A));
      p.ring(c, 26.0f, 3.0f, Color::hex(0xBFF3EE));
      p.line({19.0f, 33.0f}, {28.0f, 42.0f}, 6.0f, kWhite);
      p.line({28.0f, 42.0f}, {46.0f, 22.0f}, 6.0f, kWhite);
    });
  }
  if (!atlas.find(Lgvgitemcontroller::kUnselectedMark)) {
    atlas.paint(Lgvgitemcontroller::kUnselectedMark, 64, 64, 100.0f, [](Painter& p) {
      p.ring({32.0f, 32.0f}, 24.0f, 4.0f, Color::hex(0xFFFFFF, 0.55f));
    });
  }
}

// Draws `sprite` centred at `centre` (pixels), `size` pixels across its longer side, over
// what `target` already holds.
void blit(Bitmap& target, const vt::Sprite& sprite, Vec2 centre, float size, float alpha = 1.0f) {
  if (!sprite.valid()) return;
  const Bitmap& page = sprite.paintedPage();
  // The longer side sets the scale, which preserves the proportions: a 128 by 64 sprite at size 42
  // covers 42 by 21 pixels.
  float scale = size / static_cast<float>(std::max(sprite.width, sprite.height));
  float w = sprite.width * scale;
  float h = sprite.height * scale;
  int x0 = static_cast<int>(std::floor(centre.x - w * 0.5f));
  int y0 = static_cast<int>(std::floor(centre.y - h * 0.5f));
  int x1 = static_cast<int>(std::ceil(centre.x + w * 0.5f));
  int y1 = static_cast<int>(std::ceil(centre.y + h * 0.5f));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      // Bilinear sample of the sprite region.
      float u = (x + 0.5f - (centre.x - w * 0.5f)) / scale - 0.5f;
      // The half pixels map centre to centre. At scale 1, with the box on whole pixels, the tenth
      // row gives v = 9.5 - 0.5 = 9, exactly one source row.
      float v = (y + 0.5f - (centre.y - h * 0.5f)) / scale - 0.5f;
      int iu = static_cast<int>(std::floor(u));
      int iv = static_cast<int>(std::floor(v));
      float fu = u - iu;
      float fv = v - iv;
      float acc[4] = {0, 0, 0, 0};
      // Bit 0 of k picks the left or right column and bit 1 the upper or lower row. The four
      // weights add up to 1: with fu = 0.25 and fv = 0.5 the last one is 0.125.
      for (int k = 0; k < 4; ++k) {
        // Clamping repeats the sprite's border pixels, so nothing from outside its region of the
        // page is mixed in.
        int su = std::clamp(iu + (k & 1), 0, sprite.width - 1);
        int sv = std::clamp(iv + (k >> 1), 0, sprite.height - 1);
        float weight = ((k & 1) ? fu : 1.0f - fu) * ((k >> 1) ? fv : 1.0f - fv);
        const uint8_t* px = page.at(sprite.x + su, sprite.y + sv);
        // Colours are weighted by alpha so that transparent neighbours do not darken the edges. An
        // opaque red pixel and a clear one at equal weight sum to red 0.5 and alpha 0.5, and the
        // division below restores full red at half opacity.
        float a = px[3] / 255.0f * weight;
        acc[0] += px[0] / 255.0f * a;
        acc[1] += px[1] / 255.0f * a;
        acc[2] += px[2] / 255.0f * a;
        acc[3] += a;
      }
      // Also keeps the division below away from zero alpha.
      if (acc[3] <= 0.001f) continue;
      Color c{acc[0] / acc[3], acc[1] / acc[3], acc[2] / acc[3], 1.0f};
      target.blend(x, y, c, std::min(1.0f, acc[3]) * alpha);
    }
  }
}

// The position in kStages is the stage number: it selects the picture's path and the seed of its
// jitter, so reordering entries changes both.
struct StageLook {
  const char* pathogen;              // antigen type id
  std::array<const char*, 3> cells;  // organ cell pictures of the backdrop, in turn
  uint32_t ground;                   // the organ's shade behind its cells
};

// The tutorial's staphylococcus waits by the lungs; then one stage per pathogen, each over the
// organ it strikes first.
constexpr std::array<StageLook, 10> kStages{{
    {"b_putao", {"lungcell", "lungcell", "heartcell"}, 0x5A1C22},
    {"b_lianqiu", {"lungcell", "lungcell", "lungcell"}, 0x60222A},
    {"b_youmen", {"stocell", "stocell", "stocell"}, 0x5A2A14},
    {"b_putao", {"intestinecell", "intestinecell", "intestinecell"}, 0x5A3424},
    {"b_shuyi", {"lungcell", "heartcell", "lungcell"}, 0x4E1A22},
    {"v_yigan", {"livercell", "livercell", "livercell"}, 0x3E1A14},
    {"v_kuangquan", {"wordcell", "viewcell", "feelingcell"}, 0x2E2240},
    {"v_liugan", {"lungcell", "stocell", "intestinecell"}, 0x52202A},
    {"v_kesa", {"heartcell", "heartcell", "intestinecell"}, 0x4A1018},
    {"o_cancer", {"livercell", "kidneycell", "mindcell"}, 0x301828},
}};

constexpr int kStageWidth = 336;
constexpr int kStageHeight = 216;

// Sprites missing from the atlas are skipped, leaving at least the ground and the halo. The seed
// depends only on the index, so a stage has the same cell layout whenever it is painted.
Bitmap stageBitmap(vt::SpriteAtlas& atlas, const StageLook& look, int index) {
  Bitmap bitmap(kStageWidth, kStageHeight);
  Painter p(bitmap);
  Color ground = Color::hex(look.ground);
  p.fillRoundedRect(0.0f, 0.0f, kStageWidth, kStageHeight, 22.0f, ground);
  // A field of the organ's cells, slightly jittered, brighter towards the middle.
  vt::Random random(static_cast<unsigned>(101 + index));
  const float step = 34.0f;
  int n = 0;
  // Odd rows shift by half a step and rows lie 0.86 steps apart, which packs the cells like a
  // honeycomb. Both loops run past the edge, giving 9 rows of 11 cells, so shift and jitter leave
  // no bare border.
  for (int row = 0; row * step * 0.86f < kStageHeight + step; ++row) {
    for (int col = 0; col * step < kStageWidth + step; ++col) {
      float x = col * step + (row % 2 ? step * 0.5f : 0.0f) + random.range(-3.0f, 3.0f);
      float y = row * step * 0.86f + random.range(-3.0f, 3.0f);
      float dx = (x - kStageWidth * 0.5f) / (kStageWidth * 0.5f);
      float dy = (y - kStageHeight * 0.5f) / (kStageHeight * 0.5f);
      // Distance is measured in half sizes and used as opacity: the centre is capped at 1, the
      // middle of a side gets 0.7 and a corner about 0.51, where more of the ground shows through.
      float fade = std::clamp(1.15f - 0.45f * std::sqrt(dx * dx + dy * dy), 0.35f, 1.0f);
      // n runs on across rows and advances even when a sprite is missing. With 11 cells to a row,
      // the next row starts at another of the three pictures.
      const char* word = look.cells[static_cast<size_t>(n++ % 3)];
      if (const vt::Sprite* cell = atlas.find("organcell/" + std::string(word))) {
        blit(bitmap, *cell, {x, y}, 42.0f, fade);
      }
    }
  }
  // The pathogen large in the middle, over a dark halo.
  const Vec2 c{kStageWidth * 0.5f, kStageHeight * 0.52f};
  p.halo(c, 70.0f, 0.7f);
  if (const vt::Sprite* germ = atlas.find(BattleSprites::variationPath(look.pathogen, "common"))) {
    blit(bitmap, *germ, c, 170.0f);
  }
  // Round the corners again: cells spill past the rounded ground.
  for (int y = 0; y < kStageHeight; ++y) {
    for (int x = 0; x < kStageWidth; ++x) {
      // The clamp finds the nearest point of the inner rectangle, and a pixel more than 22 from it
      // lies outside the rounded shape. Pixel (0, 0) is about 30.4 away from (22, 22), so
      // `outside` is 8.4 and its alpha becomes 0.
      float cx = std::clamp(static_cast<float>(x) + 0.5f, 22.0f, kStageWidth - 22.0f);
      float cy = std::clamp(static_cast<float>(y) + 0.5f, 22.0f, kStageHeight - 22.0f);
      float dx = x + 0.5f - cx;
      float dy = y + 0.5f - cy;
      float outside = std::sqrt(dx * dx + dy * dy) - 22.0f;
      if (outside > -1.0f) {
        uint8_t* px = bitmap.at(x, y);
        // Fades alpha over the last pixel instead of cutting it hard: `outside` = -0.5 keeps half.
        float keep = std::clamp(-outside, 0.0f, 1.0f);
        px[3] = static_cast<uint8_t>(px[3] * keep);
      }
    }
  }
  return bitmap;
}

}  // namespace

std::string stagePicture(int index) { return "stageimgs/stage" + std::to_string(index); }

void registerWith(vt::Engine& engine) {
  vt::SpriteAtlas& atlas = engine.service<vt::SpriteAtlas>();
  // 128 pixels at 128 per unit make the cell picture one unit wide, so MenuDrifter's `size` is its
  // width in map units.
  atlas.paint(kBloodCell, 128, 128, 128.0f, paintBloodCell);
  atlas.paint(kBlob, 128, 128, 128.0f, paintBlob);
  paintVessels(atlas);
  paintIcons(atlas);
  paintMarks(atlas);
}

void ensureStagePictures(vt::Engine& engine) {
  vt::SpriteAtlas& atlas = engine.service<vt::SpriteAtlas>();
  // All stage pictures are registered in one go, so finding the first means the rest are there.
  if (atlas.find(stagePicture(0))) return;
  // Has to come before the painters run, since they look up the organ cells and pathogens in the
  // atlas.
  BattleSprites::ensurePainted(engine);
  for (size_t i = 0; i < kStages.size(); ++i) {
    // Painted from the organ cell and pathogen sprites when first shown.
    atlas.paint(stagePicture(static_cast<int>(i)), kStageWidth, kStageHeight, 100.0f,
                [&atlas, i](Painter& p) {
                  // Replaces the painter's whole bitmap, so stageBitmap must return the size
                  // registered here. The atlas is captured by reference because its sprites are
                  // looked up only when the picture is painted.
                  p.target() = stageBitmap(atlas, kStages[i], static_cast<int>(i));
                });
  }
}

}  // namespace MenuSprites
