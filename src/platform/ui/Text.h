#pragma once

#include <memory>
#include <string>

#include "platform/render/Bitmap.h"
#include "platform/ui/Graphic.h"

namespace vt {

/// UTF-8 text in the element's rectangle, from the game's one font. When it is too wide it
/// first wraps onto more lines, and only what still does not fit shrinks, never below
/// `leastSize`: a box too small at that size is a layout fault, not a reason to shrink further.
/// Not a raycast target unless asked, so labels never steal a press from the button under
/// them. The rendered picture is cached until the text, its size or its
/// box changes; the colour is applied when drawing.
class Text : public Graphic {
 public:
  /// Placement of the text inside its box.
  enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

  /// An empty text; `value` at `size` canvas units.
  Text() { raycastTarget = false; }
  explicit Text(std::string value, float size = 32.0f) : Text() {
    text = std::move(value);
    fontSize = size;
  }

  /// The text (UTF-8; '\n' breaks a line).
  std::string text;
  /// Font size in canvas units (the line height is about 1.2 times this).
  float fontSize = 32.0f;
  /// Where the lines sit in the box (corners, edges or centre).
  Align alignment = Align::Center;
  /// May break onto several lines.
  bool wrap = true;
  /// May shrink to fit its box.
  bool shrinkToFit = true;
  /// Sizes that read on a phone, in canvas units (on a 540-pixel-wide screen 16 pixels for
  /// dialogs, notices and buttons, 13 for captions and chart labels).
  static constexpr float kReadableSize = 16.0f * 750.0f / 540.0f;
  static constexpr float kCaptionSize = 13.0f * 750.0f / 540.0f;
  /// The least size shrinking goes to, in canvas units (a text set smaller than this is drawn
  /// at its own size).
  float leastSize = kReadableSize;

  /// The laid-out picture and where it goes (filled by the canvas drawer).
  struct Layout {
    std::string text;
    int pixelSize = 0;
    int boxWidth = 0;
    int boxHeight = 0;
    bool wrap = true;
    bool shrinkToFit = true;
    int leastPixelSize = 0;
    Align alignment = Align::Center;
    std::shared_ptr<const Bitmap> bitmap;
    int usedPixelSize = 0;
  };
  /// The cached layout (empty until drawn).
  const Layout& layout() const { return layout_; }
  Layout& layout() { return layout_; }

 private:
  Layout layout_;
};

}  // namespace vt
