#pragma once

#include "platform/physics/Collider2D.h"

namespace vt {

/// A circle collider. Its radius is scaled by the larger of the object's world x and y scale.
class CircleCollider2D : public Collider2D {
 public:
  /// A circle of `radiusIn` local units.
  explicit CircleCollider2D(float radiusIn = 0.5f) : radius(*this, radiusIn) {}

  /// Radius in local units (before the world scale).
  ShapeField<float> radius;

  /// The circle in the world at `pose`.
  WorldShape placeShape(const WorldPose& pose) const override;
  /// The radius, as x.
  Vec2 shapeSize() const override { return {radius.get(), 0.0f}; }
};

}  // namespace vt
