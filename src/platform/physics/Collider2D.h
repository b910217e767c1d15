#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Vec.h"
#include "platform/physics/Bounds2D.h"
#include "platform/physics/ShapeField.h"
#include "platform/physics/WorldShape.h"

namespace vt {

class Rigidbody2D;
struct WorldPose;

/// Base of the 2D colliders. A collider belongs to the nearest enabled Rigidbody2D on its own
/// object or up its parent chain; without one it is static. It takes part in physics while it
/// is enabled and its object is active (it registers with the engine's PhysicsWorld then).
///
/// Trigger and collision callbacks go to every live component of this collider's own object
/// (see PhysicsWorld for when they are delivered).
class Collider2D : public Component {
 public:
  /// Centre of the shape relative to the object's origin, in local units (scaled with it).
  ShapeField<Vec2> offset{*this, {}};
  /// A trigger reports enter / stay / exit and never pushes or is pushed.
  ShapeField<bool> isTrigger{*this, false};

  /// The body this collider belongs to now, or null when static. Valid during the current call.
  Rigidbody2D* attachedRigidbody() const;
  /// The shape placed in the world from the transform as it is now.
  WorldShape worldShape() const;
  /// The world position of the shape's centre.
  Vec2 worldCenter() const { return worldShape().center; }
  /// The world-space box around the shape.
  Bounds2D bounds() const { return worldShape().bounds; }
  /// Whether the world point lies inside the shape or on its edge.
  bool overlapPoint(Vec2 point) const;

  /// The shape at `pose` (the pose of this collider's object).
  virtual WorldShape placeShape(const WorldPose& pose) const = 0;
  /// What placeShape reads besides the pose and offset: a circle's radius (x), a box's size.
  virtual Vec2 shapeSize() const = 0;

 protected:
  Collider2D() = default;
  void onEnable() final;
  void onDisable() final;

 private:
  friend class PhysicsWorld;
  template <class T>
  friend class ShapeField;
  // A shape setting changed: placed again at the next step.
  void shapeChanged();
  int32_t slot_ = -1;
};

}  // namespace vt
