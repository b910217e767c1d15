#pragma once

#include "platform/core/Vec.h"
#include "platform/physics/WorldShape.h"

namespace vt {

/// Overlap and contact tests between placed shapes (circles and oriented boxes).
class ShapeOverlap {
 public:
  /// Whether the shapes share interior points (shapes that only touch do not overlap).
  static bool overlaps(const WorldShape& a, const WorldShape& b);
  /// As overlaps, and also the unit normal pointing from a toward b and the penetration depth.
  static bool contact(const WorldShape& a, const WorldShape& b, Vec2& normal, float& depth);
  /// Whether `point` lies inside the shape or on its edge.
  static bool contains(const WorldShape& shape, Vec2 point);
};

}  // namespace vt
