#include "platform/ui/CanvasDrawer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/render/DrawList.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/TextRasterizer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicCollector.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"

namespace vt::CanvasDrawer {
namespace {

struct Screen {
  float height;
  // Screen rectangle (y up) to top-left pixel corners.
  float top(const Rect& r) const { return height - (r.y + r.height); }
  float bottom(const Rect& r) const { return height - r.y; }
};

}  // namespace

// The local scales of the element and its ancestors below the canvas multiplied together, so
// that text and slice borders of a scaled element scale with its rectangle.
float inheritedScale(const Graphic& graphic, const Canvas& canvas) {
  float scale = 1.0f;
  for (const GameObject* o = &graphic.gameObject(); o && o != &canvas.gameObject();
       o = o->parent()) {
    Vec3 s = o->transform().localScale();
    // The smaller axis counts and mirroring is ignored: a scale of (-2, 1) contributes 1. The
    // canvas's own scale is left out.
    scale *= std::min(std::abs(s.x), std::abs(s.y));
  }
  return scale;
}

namespace {

void drawSprite(DrawList& list, const Sprite& sprite, float x0, float y0, float x1, float y1,
                float su0, float sv0, float su1, float sv1, const Color& color) {
  // The su and sv arguments are pixels inside the sprite. Adding the sprite's place on its page
  // and dividing by the page size gives texture coordinates: x 64 plus su 32 on a 256 pixel page
  // is 0.375.
  float pw = static_cast<float>(sprite.page->width());
  float ph = static_cast<float>(sprite.page->height());
  // Whole-pixel edges: neighbouring slices meet without a seam and borders stay crisp.
  x0 = std::round(x0);
  y0 = std::round(y0);
  x1 = std::round(x1);
  y1 = std::round(y1);
  // Rectangles that round away to nothing are dropped.
  if (x1 <= x0 || y1 <= y0) return;
  list.addRect(sprite.page->texture(), x0, y0, x1, y1, (sprite.x + su0) / pw, (sprite.y + sv0) / ph,
               (sprite.x + su1) / pw, (sprite.y + sv1) / ph, color);
}

void drawImage(DrawList& list, const Image& image, const Rect& rect, const Screen& screen, float k,
               const Sprite& white) {
  Color color = image.drawnColor();
  float x0 = rect.x;
  float x1 = rect.x + rect.width;
  float y0 = screen.top(rect);
  float y1 = screen.bottom(rect);
  const Sprite& sprite = image.sprite();
  if (!sprite.valid()) {
    // Without a sprite the image is a plain coloured box. Both texture corners are the centre of
    // the white sprite, so its edges are not sampled.
    float cx = white.width * 0.5f;
    float cy = white.height * 0.5f;
    float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
    drawSprite(list, white, x0, y0, x0 + (x1 - x0) * fill, y1, cx, cy, cx, cy, color);
    return;
  }
  float sw = static_cast<float>(sprite.width);
  float sh = static_cast<float>(sprite.height);
  if (image.type == Image::Type::Sliced && sprite.border.any()) {
    // Turns borders from sprite pixels into screen pixels.
    float scale = image.sliceScale * k;
    float left = sprite.border.left * scale;
    float right = sprite.border.right * scale;
    float top = sprite.border.top * scale;
    float bottom = sprite.border.bottom * scale;
    // Borders shrink together when the rectangle is smaller than they are.
    float fitX = left + right > rect.width ? rect.width / (left + right) : 1.0f;
    float fitY = top + bottom > rect.height ? rect.height / (top + bottom) : 1.0f;
    // One factor for all four sides keeps the corners in proportion. Borders of 40 + 40 in a width
    // of 60 give 0.75, and top and bottom shrink by at least as much.
    float fit = std::min(fitX, fitY);
    left *= fit;
    right *= fit;
    top *= fit;
    bottom *= fit;
    // Screen edges and sprite edges of the 3 x 3 grid. Corners keep their border size, while the
    // cells between them stretch.
    const float xs[4] = {x0, x0 + left, x1 - right, x1};
    const float ys[4] = {y0, y0 + top, y1 - bottom, y1};
    const float us[4] = {0.0f, float(sprite.border.left), sw - sprite.border.right, sw};
    const float vs[4] = {0.0f, float(sprite.border.top), sh - sprite.border.bottom, sh};
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        // Shrunken borders can leave no middle, and borders of zero leave no outer cells.
        if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
        drawSprite(list, sprite, xs[column], ys[row], xs[column + 1], ys[row + 1], us[column],
                   vs[row], us[column + 1], vs[row + 1], color);
      }
    }
    return;
  }
  if (image.preserveAspect && sw > 0.0f && sh > 0.0f) {
    float aspect = sw / sh;
    float w = x1 - x0;
    float h = y1 - y0;
    // The rectangle is wider than the sprite, so the width shrinks and the rest is split between
    // both sides. A square sprite in 200 x 100 becomes 100 wide and starts 50 further right.
    if (w / h > aspect) {
      float nw = h * aspect;
      x0 += (w - nw) * 0.5f;
      x1 = x0 + nw;
    } else {
      float nh = w / aspect;
      y0 += (h - nh) * 0.5f;
      y1 = y0 + nh;
    }
  }
  float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
  // Screen and sprite are cut by the same fraction, so a partial fill reveals the picture from the
  // left instead of squeezing it.
  drawSprite(list, sprite, x0, y0, x0 + (x1 - x0) * fill, y1, 0.0f, 0.0f, sw * fill, sh, color);
}

void drawText(DrawList& list, Text& text, const Rect& rect, const Screen& screen, float k,
              TextRasterizer& rasterizer) {
  int boxWidth = static_cast<int>(std::lround(rect.width));
  int boxHeight = static_cast<int>(std::lround(rect.height));
  TextLayout::fit(text, rasterizer, boxWidth, boxHeight, k);
  const std::shared_ptr<const Bitmap>& bitmap = text.layout().bitmap;
  if (!bitmap) return;
  float w = static_cast<float>(bitmap->width());
  float h = static_cast<float>(bitmap->height());
  float left = rect.x;
  float top = screen.top(rect);
  int column = 1;
  int row = 1;
  switch (text.alignment) {
    case Text::Align::TopLeft:
      column = 0;
      row = 0;
      break;
    case Text::Align::Top:
      row = 0;
      break;
    case Text::Align::TopRight:
      column = 2;
      row = 0;
      break;
    case Text::Align::Left:
      column = 0;
      break;
    case Text::Align::Center:
      break;
    case Text::Align::Right:
      column = 2;
      break;
    case Text::Align::BottomLeft:
      column = 0;
      row = 2;
      break;
    case Text::Align::Bottom:
      row = 2;
      break;
    case Text::Align::BottomRight:
      column = 2;
      row = 2;
      break;
  }
  float x = left + (rect.width - w) * 0.5f * static_cast<float>(column);
  float y = top + (rect.height - h) * 0.5f * static_cast<float>(row);
  // Whole pixels keep the glyphs sharp.
  x = std::round(x);
  y = std::round(y);
  list.addRect(bitmap, x, y, x + w, y + h, 0.0f, 0.0f, 1.0f, 1.0f, text.drawnColor());
}

}  // namespace

void draw(DrawList& list, const std::vector<Canvas*>& canvases, int /*screenWidth*/,
          int screenHeight) {
  if (canvases.empty()) return;
  Engine& engine = Engine::current();
  std::vector<GraphicEntry> entries;
  GraphicCollector::collect(canvases, entries);
  if (entries.empty()) return;
  const Sprite& white = engine.service<SpriteAtlas>().white();
  TextRasterizer& rasterizer = engine.service<TextRasterizer>();
  Screen screen{static_cast<float>(screenHeight)};
  for (const GraphicEntry& e : entries) {
    if (e.clip) {
      const Rect& c = *e.clip;
      if (c.width <= 0.0f || c.height <= 0.0f) continue;
      // Rounded outwards so partly covered pixels stay visible: 10.4 to 20.2 becomes 10 to 21, a
      // width of 11.
      int x0 = static_cast<int>(std::floor(c.x));
      int y0 = static_cast<int>(std::floor(screen.top(c)));
      int x1 = static_cast<int>(std::ceil(c.x + c.width));
      int y1 = static_cast<int>(std::ceil(screen.bottom(c)));
      list.setClip(PixelRect{x0, y0, x1 - x0, y1 - y0});
      // Entirely outside its window: nothing to draw.
      if (e.rect.intersect(c).width <= 0.0f || e.rect.intersect(c).height <= 0.0f) continue;
    } else {
      list.setClip(std::nullopt);
    }
    // Computed for each entry, because graphics on one canvas can have differently scaled
    // ancestors.
    float k = e.canvas->scaleFactor() * inheritedScale(*e.graphic, *e.canvas);
    if (auto* image = dynamic_cast<Image*>(e.graphic)) {
      drawImage(list, *image, e.rect, screen, k, white);
    } else if (auto* text = dynamic_cast<Text*>(e.graphic)) {
      drawText(list, *text, e.rect, screen, k, rasterizer);
    }
  }
  // Leaves no clip behind for whatever is added to the list next.
  list.setClip(std::nullopt);
}

}  // namespace vt::CanvasDrawer
