/*
 * Makes an object follow a body: connect stores its pose in the body's local frame, and apply
 * turns that back into a world pose. Disabling only unregisters the joint; the stored connection
 * stays.
 */
#include "platform/physics/FixedJoint2D.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/WorldPose.h"

namespace vt {

void FixedJoint2D::connect(Rigidbody2D& body) {
  body_ = &body;
  WorldPose anchor = WorldPose::of(body.transform());
  WorldPose own = WorldPose::of(transform());
  Vec2 d = own.position - anchor.position;
  // Undoes the anchor's rotation: at 90 degrees, a world offset of (0, 2) becomes (2, 0).
  Vec2 unturned{d.x * anchor.cosine + d.y * anchor.sine, -d.x * anchor.sine + d.y * anchor.cosine};
  // An axis scaled to zero stores offset 0 instead of dividing by zero.
  auto divide = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
  localOffset_ = {divide(unturned.x, anchor.scale.x), divide(unturned.y, anchor.scale.y)};
  relativeRotation_ = own.rotation - anchor.rotation;
}

void FixedJoint2D::apply() {
  Rigidbody2D* body = body_.get();
  if (!body || &body->gameObject() == &gameObject()) return;
  WorldPose anchor = WorldPose::of(body->transform());
  Vec2 p = anchor.apply(localOffset_);
  Transform& t = transform();
  // Only x and y follow the body; the object keeps its own z.
  t.setPosition({p.x, p.y, t.position().z});
  t.setRotation(anchor.rotation + relativeRotation_);
}

void FixedJoint2D::onEnable() { Engine::current().service<PhysicsWorld>().addJoint(*this); }

void FixedJoint2D::onDisable() {
  if (PhysicsWorld* world = Engine::current().findService<PhysicsWorld>())
    world->removeJoint(*this);
}

}  // namespace vt
