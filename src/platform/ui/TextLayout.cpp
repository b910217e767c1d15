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

void update(Text& text, TextRasterizer& rasterizer, int boxWidth, int boxHeight, int pixelSize,
            int leastPixelSize) {
  Text::Layout& layout = text.layout();
  pixelSize = std::max(pixelSize, 1);
  leastPixelSize = std::clamp(leastPixelSize, 1, pixelSize);
  if (layout.bitmap && layout.text == text.text && layout.pixelSize == pixelSize &&
      layout.boxWidth == boxWidth && layout.boxHeight == boxHeight && layout.wrap == text.wrap &&
      layout.shrinkToFit == text.shrinkToFit && layout.leastPixelSize == leastPixelSize &&
      layout.alignment == text.alignment) {
    return;
  }
  layout.text = text.text;
  layout.pixelSize = pixelSize;
  layout.boxWidth = boxWidth;
  layout.boxHeight = boxHeight;
  layout.wrap = text.wrap;
  layout.shrinkToFit = text.shrinkToFit;
  layout.leastPixelSize = leastPixelSize;
  layout.alignment = text.alignment;
  layout.bitmap = nullptr;
  if (text.text.empty() || !rasterizer.ready()) return;

  const bool wraps = text.wrap && boxWidth > 0;
  auto linesAt = [&](int size) {
    return rasterizer.wrap(text.text, size, wraps ? boxWidth : 0);
  };
  auto fits = [&](const std::vector<std::string>& lines, int size) {
    if (boxWidth > 0 && widest(rasterizer, lines, size) > boxWidth) return false;
    return boxHeight <= 0 ||
           static_cast<int>(lines.size()) * rasterizer.lineHeight(size) <= boxHeight + size / 4;
  };
  // Wrap first at the full size; shrink only what still does not fit, down to the floor.
  int size = pixelSize;
  std::vector<std::string> lines = linesAt(size);
  if (text.shrinkToFit && !fits(lines, size)) {
    if (!wraps && boxWidth > 0) {
      // One line: its width grows about linearly with the size, so one estimate first.
      int width = widest(rasterizer, lines, size);
      if (width > boxWidth) {
        size = std::max(leastPixelSize,
                        static_cast<int>(std::floor(size * float(boxWidth) / float(width))));
        lines = linesAt(size);
      }
    }
    while (size > leastPixelSize && !fits(lines, size)) {
      size = std::max(leastPixelSize, size - std::max(1, size / 16));
      lines = linesAt(size);
    }
  }
  layout.usedPixelSize = size;
  layout.bitmap = rasterizer.rasterize(lines, size, lineAlign(text.alignment));
}

void fit(Text& text, TextRasterizer& rasterizer, int boxWidth, int boxHeight, float k) {
  int pixelSize = static_cast<int>(std::lround(text.fontSize * k));
  int least = static_cast<int>(std::lround(text.leastSize * k));
  update(text, rasterizer, boxWidth, boxHeight, pixelSize, least);
}

int wrappedHeight(const Text& text, TextRasterizer& rasterizer, int boxWidth, float k) {
  if (text.text.empty() || !rasterizer.ready()) return 0;
  int size = std::max(1, static_cast<int>(std::lround(text.fontSize * k)));
  std::vector<std::string> lines =
      rasterizer.wrap(text.text, size, text.wrap ? std::max(boxWidth, 1) : 0);
  return static_cast<int>(lines.size()) * rasterizer.lineHeight(size);
}

}  // namespace vt::TextLayout
