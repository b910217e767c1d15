#pragma once

#include <algorithm>

#include "platform/core/Vec.h"

namespace vt {

/// An axis-aligned rectangle: bottom-left corner (x, y) and size, y up. UI rectangles are in
/// canvas units (750 across) or screen pixels, as each use says.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  /// Corners and centre.
  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {x + width, y + height}; }
  constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  /// Whether `p` lies inside (edges included).
  constexpr bool contains(Vec2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  /// The overlap of two rectangles (zero size when they do not meet).
  Rect intersect(const Rect& o) const {
    float x0 = std::max(x, o.x);
    float y0 = std::max(y, o.y);
    float x1 = std::min(x + width, o.x + o.width);
    float y1 = std::min(y + height, o.y + o.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  /// Every coordinate multiplied by `k`.
  constexpr Rect scaled(float k) const { return {x * k, y * k, width * k, height * k}; }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace vt
