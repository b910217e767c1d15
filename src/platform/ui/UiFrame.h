#pragma once

#include <optional>

#include "platform/core/Vec.h"
#include "platform/ui/Rect.h"

namespace vt {

class Canvas;
class GameObject;

/// The layout of one UI element: its rectangle in its own layout space and the scale-and-offset
/// map from that space to canvas units (ancestors' scales included). Children lay out inside
/// `rect` and map through `toCanvas`.
struct UiFrame {
  Rect rect;
  Vec2 scale{1.0f, 1.0f};
  Vec2 offset{0.0f, 0.0f};
  /// The canvas this element belongs to.
  Canvas* canvas = nullptr;

  /// A point of the layout space in canvas units.
  Vec2 map(Vec2 p) const { return {offset.x + scale.x * p.x, offset.y + scale.y * p.y}; }
  /// `rect` in canvas units.
  Rect canvasRect() const {
    Vec2 a = map(rect.min());
    return {a.x, a.y, rect.width * scale.x, rect.height * scale.y};
  }
  /// The frame of a child laid out at `childRect` (in this frame's layout space) with local
  /// scale `childScale` about `pivot` (fractions of childRect).
  UiFrame child(const Rect& childRect, Vec2 childScale, Vec2 pivot) const;

  /// The frame of `object`: walks up to its canvas. None when it is under no canvas.
  static std::optional<UiFrame> of(const GameObject& object);
};

}  // namespace vt
