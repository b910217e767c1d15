#include "content/pathogens/CancerSprites.h"

#include <array>
#include <string_view>

#include "content/battle/BattleSprites.h"
#include "content/pathogens/PathogenPalette.h"
#include "content/pathogens/VirusSprites.h"
#include "core/Identifiers.h"
#include "platform/core/Engine.h"
#include "platform/render/SpriteAtlas.h"

namespace CancerSprites {
namespace {
using vt::Color;
using vt::Painter;
using vt::Vec2;

// 96 pixels square at 120 a unit: a cell about 0.5 units across, twice its body, so that
// neighbours pushed against each other overlap into one lumpy mass.
constexpr int kSize = 96;
constexpr float kPixelsPerUnit = 120.0f;
constexpr Vec2 kCentre{48.0f, 48.0f};
constexpr float kRadius = 29.0f;
const Color kPurple = PathogenPalette::baseColour(Identifiers::cancer);

std::string_view lookOf(std::string_view suffix) {
  if (suffix == Identifiers::common) return Identifiers::intelligent;
  if (suffix == Identifiers::velocity) return Identifiers::aooc;
  return suffix;
}

void paintCancer(Painter& p, std::string_view look) {
  // The cancer cell keeps its purple when "intelligent"; other looks colour it.
  Color body =
      look == Identifiers::intelligent ? kPurple : VirusSprites::variationColour(look, kPurple);
  // Lumpy and lopsided: a wobbly core with unequal lobes bulging on one diagonal, so that the
  // outline stays irregular at the farthest zoom.
  const std::array<float, 4> wobble{0.16f, 0.1f, 0.07f, 0.05f};
  struct Lobe {
    Vec2 at;
    float radius;
  };
  const std::array<Lobe, 4> lobes{{{{-19.0f, 15.0f}, 15.0f},
                                   {{21.0f, -17.0f}, 13.0f},
                                   {{-4.0f, -22.0f}, 9.0f},
                                   {{14.0f, 20.0f}, 8.0f}}};
  p.halo(kCentre + Vec2{0.0f, 3.0f}, kRadius + 9.0f, 0.45f);
  p.fillBlob(kCentre, kRadius - 2.0f, wobble, 0.7f, body.shade(-0.55f));
  for (const Lobe& lobe : lobes)
    p.fillCircle(kCentre + lobe.at, lobe.radius + 2.5f, body.shade(-0.55f));
  p.fillBlob(kCentre, kRadius - 4.5f, wobble, 0.7f, body);
  for (const Lobe& lobe : lobes) p.fillCircle(kCentre + lobe.at, lobe.radius, body.shade(0.05f));
  // A dark nucleus far too large for the cell, with a bright nucleolus.
  p.fillEllipse(kCentre + Vec2{3.0f, 2.0f}, {17.0f, 14.0f}, 25.0f, Color::hex(0x1E0A30));
  p.fillEllipse(kCentre + Vec2{3.0f, 2.0f}, {14.5f, 11.5f}, 25.0f, Color::hex(0x351250));
  p.fillCircle(kCentre + Vec2{8.0f, 5.0f}, 3.5f, Color::hex(0xB07AD8));
  p.highlight(kCentre + Vec2{-6.0f, -6.0f}, 22.0f, 0.5f);
  VirusSprites::paintVariationMark(p, look, kCentre, kRadius - 4.0f);
}
}  // namespace

void paint(vt::Engine& engine) {
  vt::SpriteAtlas& atlas = engine.service<vt::SpriteAtlas>();
  for (std::string_view suffix : Identifiers::variationtypes) {
    std::string_view look = lookOf(suffix);
    atlas.paint(BattleSprites::variationPath(Identifiers::cancer, suffix), kSize, kSize,
                kPixelsPerUnit, [look](Painter& p) { paintCancer(p, look); });
  }
}

}  // namespace CancerSprites
