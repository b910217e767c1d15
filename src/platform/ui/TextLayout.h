#pragma once

namespace vt {

class Text;
class TextRasterizer;

/// Fits a Text into its box: picks the pixel size (shrinking), breaks the lines (wrapping) and
/// has the picture rasterised. Does the work only when the text, size, box or settings changed.
namespace TextLayout {

/// Brings `text.layout()` up to date for a box of `boxWidth` x `boxHeight` pixels at a font
/// size of `pixelSize` pixels.
void update(Text& text, TextRasterizer& rasterizer, int boxWidth, int boxHeight, int pixelSize);

}  // namespace TextLayout
}  // namespace vt
