/*
 * Tests world points against the revealers' circles and paints the fog as a coarse bitmap with one
 * pixel per screen cell. Both read the revealer list from the Renderer, but revealed() has a hard
 * edge at the radius while paint() fades inside it. The bitmap is kept between calls and replaced
 * only when the grid size changes.
 */
#include "platform/render/FogOfWar.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/FogRevealer.h"
#include "platform/render/Renderer.h"

namespace vt {

bool FogOfWar::revealed(Vec2 world) const {
  if (!isActiveAndEnabled()) return true;
  Renderer* renderer = Engine::current().findService<Renderer>();
  // Without a Renderer there are no revealers to ask, so active fog hides everything.
  if (!renderer) return false;
  for (const FogRevealer* revealer : renderer->revealers()) {
    Vec2 d = revealer->transform().position().xy() - world;
    if (d.squaredLength() <= revealer->radius * revealer->radius) return true;
  }
  return false;
}

const std::shared_ptr<Bitmap>& FogOfWar::paint(const Camera& camera, int screenWidth,
                                               int screenHeight) {
  int cell = std::max(1, cellPixels);
  // The division rounds down, so one extra cell covers the remainder and another lies beyond the
  // edge: 1001 pixels at 4 per cell give 250 + 2 = 252 cells.
  int columns = screenWidth / cell + 2;
  int rows = screenHeight / cell + 2;
  if (!bitmap_ || bitmap_->width() != columns || bitmap_->height() != rows) {
    bitmap_ = std::make_shared<Bitmap>(columns, rows);
  }
  // Clearness per cell, 0 (fog) to 1 (clear); the strongest revealer wins.
  std::vector<float> clear(static_cast<size_t>(columns) * rows, 0.0f);
  float unitsPerPixel = camera.unitsPerPixel();
  Renderer* renderer = Engine::current().findService<Renderer>();
  if (renderer && unitsPerPixel > 0.0f) {
    float soft = std::max(softness, 1e-3f) / unitsPerPixel;
    for (const FogRevealer* revealer : renderer->revealers()) {
      Vec3 screen = camera.worldToScreen(revealer->transform().position());
      float radius = revealer->radius / unitsPerPixel;
      // Cell centres sit at (i + 0.5) * cell pixels from the top-left.
      float cx = screen.x / cell - 0.5f;
      // Screen y runs up while bitmap rows run down, hence the flip.
      float cy = (screenHeight - screen.y) / cell - 0.5f;
      float r = radius / cell;
      // Clamping limits the work to the circle's box; a circle wholly off the grid leaves an empty
      // range and the loops do not run.
      int x0 = std::max(0, static_cast<int>(std::floor(cx - r)));
      int x1 = std::min(columns - 1, static_cast<int>(std::ceil(cx + r)));
      int y0 = std::max(0, static_cast<int>(std::floor(cy - r)));
      int y1 = std::min(rows - 1, static_cast<int>(std::ceil(cy + r)));
      float inner = std::max(radius - soft, 0.0f);
      for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
          float dx = (x - cx) * cell;
          float dy = (y - cy) * cell;
          float d = std::sqrt(dx * dx + dy * dy);
          if (d >= radius) continue;
          // For radius 100 and inner 60, a cell at distance 90 gets t = 0.25 and, once smoothed,
          // about 0.16.
          float t = d <= inner ? 1.0f : (radius - d) / (radius - inner);
          float smooth = t * t * (3.0f - 2.0f * t);
          float& c = clear[static_cast<size_t>(y) * columns + x];
          c = std::max(c, smooth);
        }
      }
    }
  }
  uint8_t r = Color::toByte(color.r);
  uint8_t g = Color::toByte(color.g);
  uint8_t b = Color::toByte(color.b);
  std::vector<uint8_t>& pixels = bitmap_->pixels();
  for (size_t i = 0; i < clear.size(); ++i) {
    pixels[i * 4 + 0] = r;
    pixels[i * 4 + 1] = g;
    pixels[i * 4 + 2] = b;
    pixels[i * 4 + 3] = Color::toByte(color.a * (1.0f - clear[i]));
  }
  // The bytes were written directly through pixels(), which leaves the version unchanged; without
  // this a device watching the version would keep showing the old fog.
  bitmap_->touch();
  return bitmap_;
}

}  // namespace vt
