/*
 * Registers a collider with the physics world while it is enabled, and answers shape and point
 * queries from the transform at the time of the call, not from the last step's placement.
 */
#include "platform/physics/Collider2D.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/ShapeOverlap.h"
#include "platform/physics/WorldPose.h"

namespace vt {

Rigidbody2D* Collider2D::attachedRigidbody() const {
  return PhysicsWorld::nearestBody(gameObject());
}

WorldShape Collider2D::worldShape() const { return placeShape(WorldPose::of(transform())); }

bool Collider2D::overlapPoint(Vec2 point) const {
  return ShapeOverlap::contains(worldShape(), point);
}

void Collider2D::onEnable() { Engine::current().service<PhysicsWorld>().addCollider(*this); }

void Collider2D::onDisable() {
  // Looked up with findService because the world may be absent here; there is then nothing to
  // unregister from.
  if (PhysicsWorld* world = Engine::current().findService<PhysicsWorld>()) {
    world->removeCollider(*this);
  }
}

}  // namespace vt
