#pragma once

#include "platform/core/Vec.h"

namespace vt {

class Collider2D;
class GameObject;
class Rigidbody2D;

/// What onCollisionEnter2D receives: the other side of a new solid contact. Pointers are valid
/// during the callback only.
struct Collision2D {
  /// The other collider, its object and its body (null when static).
  Collider2D* collider = nullptr;
  GameObject* gameObject = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  /// This side's collider.
  Collider2D* ownCollider = nullptr;
  /// Unit normal pointing from the other collider toward this one (the way this one is pushed).
  Vec2 normal;
  /// A world point of the contact: midway between the two shapes' centres.
  Vec2 point;
  /// This body's velocity minus the other's, in world units per second.
  Vec2 relativeVelocity;
};

}  // namespace vt
