#pragma once

#include "platform/physics/Collider2D.h"

namespace vt {

/// A box collider, turned with its object's world rotation (an oriented box) and scaled by its
/// world scale per axis.
class BoxCollider2D : public Collider2D {
 public:
  /// A box of `sizeIn` local units.
  explicit BoxCollider2D(Vec2 sizeIn = {1.0f, 1.0f}) : size(*this, sizeIn) {}

  /// Full width and height in local units (before the world scale).
  ShapeField<Vec2> size;

  /// The box in the world at `pose`.
  WorldShape placeShape(const WorldPose& pose) const override;
  /// The box's size.
  Vec2 shapeSize() const override { return size.get(); }
};

}  // namespace vt
