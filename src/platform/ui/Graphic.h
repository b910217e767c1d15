#pragma once

#include "platform/core/Component.h"
#include "platform/render/Color.h"

namespace vt {

/// Base of visible UI elements (Image, Text): a colour and whether the pointer hits it.
class Graphic : public Component {
 public:
  /// Tint and transparency.
  Color color = Color::white();
  /// Whether presses hit this element (and so stop at it).
  bool raycastTarget = true;

  /// Extra brightness while pressed (0..1), set by a Button on the same object.
  float highlight() const { return highlight_; }
  void setHighlight(float amount) { highlight_ = amount; }
  /// The colour as drawn (tint brightened by the highlight).
  Color drawnColor() const { return highlight_ > 0.0f ? color.shade(highlight_) : color; }

 private:
  float highlight_ = 0.0f;
};

}  // namespace vt
