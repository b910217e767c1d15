/*
 * Turns a Text's string into a bitmap that fits a pixel box. A call first compares the request
 * with the values stored in the Text's layout, then measures and wraps through the rasterizer,
 * lowering the font size for width first and for height afterwards. The chosen size and the
 * picture go back into that layout, which is the only state kept between calls.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/TextRasterizer.h"
#include "platform/ui/Text.h"

namespace vt::TextLayout {
namespace {

TextRasterizer::LineAlign lineAlign(Text::Align a) {
  switch (a) {
    case Text::Align::TopLeft:
    case Text::Align::Left:
    case Text::Align::BottomLeft:
      return TextRasterizer::LineAlign::Left;
    case Text::Align::TopRight:
    case Text::Align::Right:
    case Text::Align::BottomRight:
      return TextRasterizer::LineAlign::Right;
    default:
      return TextRasterizer::LineAlign::Center;
  }
}

int widest(TextRasterizer& r, const std::vector<std::string>& lines, int size) {
  int w = 0;
  for (const std::string& line : lines) w = std::max(w, r.measure(line, size));
  return w;
}

}  // namespace

void update(Text& text, TextRasterizer& rasterizer, int boxWidth, int boxHeight, int pixelSize) {
  Text::Layout& layout = text.layout();
  pixelSize = std::max(pixelSize, 1);
  // The bitmap is part of the test, so an empty text or a rasterizer that was not ready is tried
  // again on the next call.
  if (layout.bitmap && layout.text == text.text && layout.pixelSize == pixelSize &&
      layout.boxWidth == boxWidth && layout.boxHeight == boxHeight && layout.wrap == text.wrap &&
      layout.shrinkToFit == text.shrinkToFit && layout.minimumScale == text.minimumScale &&
      layout.alignment == text.alignment) {
    return;
  }
  layout.text = text.text;
  layout.pixelSize = pixelSize;
  layout.boxWidth = boxWidth;
  layout.boxHeight = boxHeight;
  layout.wrap = text.wrap;
  layout.shrinkToFit = text.shrinkToFit;
  layout.minimumScale = text.minimumScale;
  layout.alignment = text.alignment;
  layout.bitmap = nullptr;
  if (text.text.empty() || !rasterizer.ready()) return;

  int size = pixelSize;
  std::vector<std::string> lines = rasterizer.wrap(text.text, size, 0);
  if (text.shrinkToFit && boxWidth > 0) {
    int floor = std::max(6, static_cast<int>(std::ceil(pixelSize * text.minimumScale)));
    int width = widest(rasterizer, lines, size);
    if (width > boxWidth) {
      // Text width grows about linearly with size: one estimate, then small steps.
      size = std::max(floor, static_cast<int>(std::floor(size * float(boxWidth) / width)));
      while (size > floor && widest(rasterizer, lines, size) > boxWidth) --size;
    }
  }
  if (text.wrap && boxWidth > 0) lines = rasterizer.wrap(text.text, size, boxWidth);
  if (text.shrinkToFit && boxHeight > 0) {
    // Height may push the size below the width floor: for pixelSize 32 the limit here is 9.
    int last = std::max(6, static_cast<int>(pixelSize * 0.3f));
    while (size > last &&
           static_cast<int>(lines.size()) * rasterizer.lineHeight(size) > boxHeight + size / 4) {
      size = std::max(last, size - std::max(1, size / 12));
      // The width of each line depends on the size, so the breaks are worked out again after every
      // step.
      lines = text.wrap && boxWidth > 0 ? rasterizer.wrap(text.text, size, boxWidth)
                                        : rasterizer.wrap(text.text, size, 0);
    }
  }
  layout.usedPixelSize = size;
  layout.bitmap = rasterizer.rasterize(lines, size, lineAlign(text.alignment));
}

}  // namespace vt::TextLayout
