#pragma once

#include "platform/core/Vec.h"

namespace vt {

/// An axis-aligned box in world units.
struct Bounds2D {
  Vec2 min;
  Vec2 max;

  /// Middle point, and full width and height.
  Vec2 center() const { return (min + max) * 0.5f; }
  Vec2 size() const { return max - min; }
  /// True when the boxes share interior or border points.
  bool overlaps(const Bounds2D& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
  /// Whether `p` lies inside or on the border.
  bool contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
};

}  // namespace vt
