/*
 * Moves a body by writing its object's transform directly, and enters or leaves the physics world
 * as the component is enabled and disabled.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace vt {

Vec2 Rigidbody2D::position() const { return transform().position().xy(); }

void Rigidbody2D::setPosition(Vec2 p) {
  Vec3 now = transform().position();
  transform().setPosition({p.x, p.y, now.z});
}

void Rigidbody2D::translate(Vec2 delta) {
  if (freezePositionX) delta.x = 0.0f;
  if (freezePositionY) delta.y = 0.0f;
  // Leaves the transform unwritten when nothing remains to move.
  if (delta.x == 0.0f && delta.y == 0.0f) return;
  Vec3 now = transform().position();
  transform().setPosition({now.x + delta.x, now.y + delta.y, now.z});
}

void Rigidbody2D::onEnable() { Engine::current().service<PhysicsWorld>().addBody(*this); }

void Rigidbody2D::onDisable() {
  // The world is looked up, not demanded, since it may be absent by now.
  if (PhysicsWorld* world = Engine::current().findService<PhysicsWorld>()) world->removeBody(*this);
}

}  // namespace vt
