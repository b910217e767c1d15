#include "content/body/OrganCellSprites.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "body/Baseorgancell.h"
#include "platform/core/Engine.h"
#include "platform/render/SpriteAtlas.h"

namespace OrganCellSprites {
namespace {
using vt::Color;
using vt::Painter;
using vt::Vec2;

constexpr float kPi = std::numbers::pi_v<float>;
// Drawn at twice the shown size: 128 pixels make one map unit, so a living cell (radius 21
// pixels) is about 0.33 units across, close to the spacing of the organ fields.
constexpr float kPixelsPerUnit = 128.0f;
constexpr int kSize = 64;
constexpr Vec2 kCentre{32.0f, 32.0f};
constexpr float kRadius = 21.0f;
static_assert(kCellDiameter == 2.0f * kRadius / kPixelsPerUnit);
constexpr float kDeadRadius = 14.0f;

// How the nucleus of a cell is marked, so the brain's functions differ by shape as well as
// by their close tints.
enum class Nucleus { Round, Twin, Ring, Bar, Star };

struct Look {
  const char* word;
  uint32_t hue;
  Nucleus nucleus;
  float phase;  // turns the blob's wobble so neighbouring organs do not look stamped
};

constexpr std::array<Look, 11> kLooks{{
    {"wordcell", 0xB8A4EC, Nucleus::Round, 0.3f},
    {"sportscell", 0xA89CE4, Nucleus::Twin, 1.1f},
    {"viewcell", 0xC8A8EA, Nucleus::Ring, 1.9f},
    {"mindcell", 0xB296DA, Nucleus::Bar, 2.6f},
    {"feelingcell", 0xD0B6EE, Nucleus::Star, 3.4f},
    {"lungcell", 0xF39C88, Nucleus::Round, 0.8f},
    {"heartcell", 0xC4263E, Nucleus::Round, 2.2f},
    {"livercell", 0x9C4430, Nucleus::Round, 4.0f},
    {"stocell", 0xF0883A, Nucleus::Round, 5.1f},
    {"kidneycell", 0xC27884, Nucleus::Round, 0.1f},
    {"intestinecell", 0xF4BA8C, Nucleus::Round, 2.9f},
}};

void paintNucleus(Painter& p, Nucleus kind, Vec2 c, const Color& colour) {
  switch (kind) {
    case Nucleus::Round:
      p.fillCircle(c, 6.5f, colour);
      break;
    case Nucleus::Twin:
      p.fillCircle(c + Vec2{-4.0f, 0.0f}, 4.0f, colour);
      p.fillCircle(c + Vec2{4.0f, 0.0f}, 4.0f, colour);
      break;
    case Nucleus::Ring:
      p.ring(c, 5.5f, 2.6f, colour);
      break;
    case Nucleus::Bar:
      p.line(c + Vec2{-6.0f, 0.0f}, c + Vec2{6.0f, 0.0f}, 4.5f, colour);
      break;
    case Nucleus::Star: {
      std::array<Vec2, 10> points;
      for (size_t i = 0; i < points.size(); ++i) {
        const float angle = static_cast<float>(i) * kPi / 5.0f - kPi / 2.0f;
        const float reach = i % 2 == 0 ? 7.5f : 3.2f;
        points[i] = c + Vec2{std::cos(angle), std::sin(angle)} * reach;
      }
      p.fillPolygon(points, colour);
      break;
    }
  }
}

void paintLiving(Painter& p, const Look& look) {
  const Color body = Color::hex(look.hue);
  const float wobble[] = {0.035f, 0.025f, 0.015f};
  p.halo(kCentre, kRadius + 1.0f, 0.45f);
  p.fillBlob(kCentre, kRadius, wobble, look.phase, body.shade(-0.38f));
  p.fillBlob(kCentre, kRadius - 2.5f, wobble, look.phase, body);
  p.radialGradient(kCentre + Vec2{-3.0f, -3.0f}, kRadius - 4.0f, body.shade(0.18f),
                   body.shade(0.18f).withAlpha(0.0f));
  paintNucleus(p, look.nucleus, kCentre + Vec2{2.0f, 3.0f}, body.shade(-0.42f));
  p.highlight(kCentre, kRadius - 2.0f, 0.55f);
}

// Shrunken, grey, with a dark cross: plainly not alive at a glance, whatever the organ.
void paintDead(Painter& p) {
  const float wobble[] = {0.09f, 0.06f};
  p.halo(kCentre, kDeadRadius + 1.0f, 0.35f);
  p.fillBlob(kCentre, kDeadRadius, wobble, 0.9f, Color::hex(0x4A4547));
  p.fillBlob(kCentre, kDeadRadius - 2.0f, wobble, 0.9f, Color::hex(0x8D888A));
  const float arm = kDeadRadius * 0.62f;
  const Color cross = Color::hex(0x231C1F);
  p.line(kCentre + Vec2{-arm, -arm}, kCentre + Vec2{arm, arm}, 3.6f, cross);
  p.line(kCentre + Vec2{-arm, arm}, kCentre + Vec2{arm, -arm}, 3.6f, cross);
  p.highlight(kCentre, kDeadRadius - 2.0f, 0.22f);
}

}  // namespace

void registerWith(vt::Engine& engine) {
  vt::SpriteAtlas& atlas = engine.service<vt::SpriteAtlas>();
  for (const Look& look : kLooks) {
    atlas.paint("organcell/" + std::string(look.word), kSize, kSize, kPixelsPerUnit,
                [look](Painter& p) { paintLiving(p, look); });
  }
  atlas.paint(Baseorgancell::deadmarksprite, kSize, kSize, kPixelsPerUnit, paintDead);
}

}  // namespace OrganCellSprites
