#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Vec.h"
#include "platform/ui/Rect.h"

namespace vt {

class GameObject;

/// Where a UI element sits inside its parent's rectangle, in canvas units (the canvas is 750
/// units wide; y up). The anchors are fractions of the parent's rectangle; the pivot is a
/// fraction of the element's own; the anchored position is the pivot's offset from the anchor
/// point (the anchors blended by the pivot); the size delta is what the size adds to the span
/// between the anchors. With both anchors equal the size delta is simply the size.
/// The object's local scale scales the element and its children about the pivot; rotation and
/// the transform's position are not used by UI elements.
class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0.0f, 0.0f};
  Vec2 sizeDelta{100.0f, 100.0f};

  /// This element's rectangle for a parent rectangle `parent` (both in the parent's space).
  Rect rectIn(const Rect& parent) const;

  /// Anchors at one point `anchor` of the parent, with `pivot`, offset `position` and `size`.
  void place(Vec2 anchor, Vec2 pivotPoint, Vec2 position, Vec2 size);
  /// Fills the parent, less the given margins (canvas units).
  void stretch(float left = 0.0f, float bottom = 0.0f, float right = 0.0f, float top = 0.0f);
  /// Spans the parent's width (less margins) at the top, `height` tall, `fromTop` below its top.
  void stretchTop(float fromTop, float height, float left = 0.0f, float right = 0.0f);

  /// The rectangle of `object` in canvas units, its scales and its ancestors' included; none
  /// when the object is not under a canvas.
  static std::optional<Rect> canvasRect(const GameObject& object);
  /// The same in screen pixels (origin bottom-left, y up).
  static std::optional<Rect> screenRect(const GameObject& object);
};

}  // namespace vt
