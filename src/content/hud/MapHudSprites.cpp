#include "content/hud/MapHudSprites.h"

#include <algorithm>
#include <array>

#include "platform/core/Engine.h"
#include "platform/render/Color.h"
#include "platform/render/Painter.h"
#include "platform/render/SpriteAtlas.h"

namespace {
using vt::Color;
using vt::Painter;
using vt::Vec2;

// The multi-select button: a dark round badge with a dashed frame and three cells inside; when
// on, the frame and the cells light up in the accent and the badge gets a bright rim.
void paintMultis(vt::SpriteAtlas& atlas, const char* path, bool on) {
  atlas.paint(path, 192, 192, 2.0f, [on](Painter& p) {
    const Vec2 c{96.0f, 96.0f};
    p.halo(c, 86.0f, 0.35f);
    p.fillCircle(c, 84.0f, on ? Color::hex(0x3A1530, 0.92f) : Color::hex(0x140810, 0.82f));
    p.ring(c, 84.0f, on ? 6.0f : 3.0f, on ? Color::hex(0x7FE8E0) : Color::hex(0xFFFFFF, 0.45f));
    Color frame = on ? Color::hex(0x7FE8E0) : Color::hex(0xFFFFFF, 0.8f);
    // Dashed selection frame.
    const float x0 = 46.0f, y0 = 52.0f, x1 = 146.0f, y1 = 140.0f;
    for (float x = x0; x < x1; x += 20.0f) {
      p.line({x, y0}, {std::min(x + 11.0f, x1), y0}, 5.0f, frame);
      p.line({x, y1}, {std::min(x + 11.0f, x1), y1}, 5.0f, frame);
    }
    for (float y = y0; y < y1; y += 20.0f) {
      p.line({x0, y}, {x0, std::min(y + 11.0f, y1)}, 5.0f, frame);
      p.line({x1, y}, {x1, std::min(y + 11.0f, y1)}, 5.0f, frame);
    }
    Color cell = on ? Color::hex(0xE8FFFD) : Color::hex(0xF3E9DC, 0.85f);
    for (Vec2 at :
         std::array<Vec2, 3>{Vec2{76.0f, 80.0f}, Vec2{116.0f, 84.0f}, Vec2{96.0f, 114.0f}}) {
      p.fillCircle(at, 14.0f, cell);
      p.highlight(at, 14.0f);
    }
  });
}
}  // namespace

void MapHudSprites::ensurePainted(vt::Engine& engine) {
  vt::SpriteAtlas& atlas = engine.service<vt::SpriteAtlas>();
  if (atlas.find(kDot)) return;
  paintMultis(atlas, kMultisOff, false);
  paintMultis(atlas, kMultisOn, true);
  // The hint arrow of the multi-select button, pointing down at it.
  atlas.paint(kPointer, 96, 96, 2.0f, [](Painter& p) {
    // Pointing down at the button it stands on.
    const std::array<Vec2, 7> arrow{Vec2{48.0f, 88.0f}, Vec2{86.0f, 48.0f}, Vec2{62.0f, 48.0f},
                                    Vec2{62.0f, 8.0f},  Vec2{34.0f, 8.0f},  Vec2{34.0f, 48.0f},
                                    Vec2{10.0f, 48.0f}};
    p.fillPolygon(arrow, Color::hex(0xFFD34D));
  });
  // The target dot: a bright centre in two rings, readable on any organ.
  atlas.paint(kDot, 96, 96, 2.0f, [](Painter& p) {
    const Vec2 c{48.0f, 48.0f};
    p.halo(c, 30.0f, 0.4f);
    p.ring(c, 36.0f, 5.0f, Color::hex(0xFFFFFF, 0.9f));
    p.ring(c, 22.0f, 4.0f, Color::hex(0x7FE8E0, 0.9f));
    p.fillCircle(c, 9.0f, Color::hex(0xFFFFFF));
  });
  // The selection rectangle: a faint fill with a light border, nine-sliced.
  atlas.paint(
      kRectangle, 48, 48, 2.0f,
      [](Painter& p) {
        p.fillRoundedRect(0.0f, 0.0f, 48.0f, 48.0f, 6.0f, Color::hex(0xFFFFFF, 0.85f));
        p.fillRoundedRect(4.0f, 4.0f, 44.0f, 44.0f, 3.0f, Color::hex(0x7FE8E0, 0.18f));
      },
      {0.5f, 0.5f}, vt::SpriteBorder{10, 10, 10, 10});
  // The long-press circle: one map unit across, a translucent disc with a bright dashed edge.
  atlas.paint(kToucher, 256, 256, 256.0f, [](Painter& p) {
    const Vec2 c{128.0f, 128.0f};
    p.radialGradient(c, 124.0f, Color::hex(0x7FE8E0, 0.22f), Color::hex(0x7FE8E0, 0.5f));
    p.ring(c, 121.0f, 7.0f, Color::hex(0x7FE8E0, 0.9f));
    p.dashedRing(c, 121.0f, 3.5f, 32, 0.6f, Color::hex(0xFFFFFF));
  });
  // The ring beside the selected count.
  atlas.paint(kCountRing, 64, 64, 2.0f, [](Painter& p) {
    p.dashedRing({32.0f, 32.0f}, 24.0f, 5.0f, 10, 0.6f, Color::hex(0x7FE8E0));
    p.fillCircle({32.0f, 32.0f}, 12.0f, Color::hex(0xF3E9DC));
  });
}
