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

void Collider2D::shapeChanged() {
  if (slot_ < 0) return;
  if (PhysicsWorld* world = Engine::current().physics()) world->markDirty(slot_);
}

template <class T>
void ShapeField<T>::changed(Collider2D& owner) {
  owner.shapeChanged();
}
template class ShapeField<bool>;
template class ShapeField<float>;
template class ShapeField<Vec2>;

void Collider2D::onEnable() { Engine::current().service<PhysicsWorld>().addCollider(*this); }

void Collider2D::onDisable() {
  // Looked up with findService because the world may be absent here; there is then nothing to
  // unregister from.
  if (PhysicsWorld* world = Engine::current().findService<PhysicsWorld>()) {
    world->removeCollider(*this);
  }
}

}  // namespace vt
