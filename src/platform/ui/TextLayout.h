#pragma once

namespace vt {

class Text;
class TextRasterizer;

/// Fits a Text into its box: breaks the lines (wrapping) first, then picks the pixel size
/// (shrinking, never below the text's floor) and has the picture rasterised. Does the work only
/// when the text, size, box or settings changed.
namespace TextLayout {

/// Brings `text.layout()` up to date for a box of `boxWidth` x `boxHeight` pixels at a font
/// size of `pixelSize` pixels, shrinking no further than `leastPixelSize`.
void update(Text& text, TextRasterizer& rasterizer, int boxWidth, int boxHeight, int pixelSize,
            int leastPixelSize);

/// The same for a text drawn at `k` pixels per canvas unit (its canvas's scale times the
/// scales of its ancestors), in a box of `boxWidth` x `boxHeight` pixels.
void fit(Text& text, TextRasterizer& rasterizer, int boxWidth, int boxHeight, float k);

/// The height in pixels `text` takes wrapped into `boxWidth` pixels at its own size, drawn at
/// `k` pixels per canvas unit (0 while no font is open), so a box can be made to fit it.
int wrappedHeight(const Text& text, TextRasterizer& rasterizer, int boxWidth, float k);

}  // namespace TextLayout
}  // namespace vt
