#pragma once

#include <memory>
#include <string>

#include "platform/render/Bitmap.h"
#include "platform/ui/Graphic.h"

namespace vt {

/// UTF-8 text in the element's rectangle, from the game's one font. When it is too wide it
/// first shrinks (down to `minimumScale` of its size), then wraps onto more lines, then shrinks
/// further until it fits. Not a raycast target unless asked, so labels never steal a press
/// from the button under them. The rendered picture is cached until the text, its size or its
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
  /// The smallest size shrinking goes to before wrapping, as a fraction of fontSize.
  float minimumScale = 0.6f;

  /// The laid-out picture and where it goes (filled by the canvas drawer).
  struct Layout {
    std::string text;
    int pixelSize = 0;
    int boxWidth = 0;
    int boxHeight = 0;
    bool wrap = true;
    bool shrinkToFit = true;
    float minimumScale = 0.0f;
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
