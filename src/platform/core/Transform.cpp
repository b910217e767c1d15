#include "platform/core/Transform.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace vt {
namespace {
Vec2 rotate(Vec2 v, float degrees) {
  if (degrees == 0.0f) return v;
  float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  float c = std::cos(radians);
  float s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float safeDivide(float a, float b) { return b != 0.0f ? a / b : 0.0f; }
}  // namespace

// The same operations in the same order as composing the chain from the top down, so the
// values are the same to the bit however much of the chain was kept.
const Transform::World& Transform::world() const {
  if (kept_) return world_;
  if (!parent_) {
    world_ = {localPosition_, localRotation_, localScale_};
  } else {
    const World& w = parent_->world();
    Vec2 scaled{localPosition_.x * w.scale.x, localPosition_.y * w.scale.y};
    Vec2 turned = rotate(scaled, w.rotation);
    world_.position = {w.position.x + turned.x, w.position.y + turned.y,
                       w.position.z + localPosition_.z * w.scale.z};
    world_.rotation = w.rotation + localRotation_;
    world_.scale = {w.scale.x * localScale_.x, w.scale.y * localScale_.y,
                    w.scale.z * localScale_.z};
  }
  kept_ = true;
  return world_;
}

void Transform::forget() const {
  kept_ = false;
  // The raw list: destroyed children are still in memory until the frame's end, and reading
  // the live list would compact it under a caller that may be walking it.
  for (const GameObject* child : owner_.children_) {
    if (child->transform_.kept_) child->transform_.forget();
  }
}

void Transform::tellPhysics() {
  if (toldPhysics_) return;
  if (PhysicsWorld* world = Engine::current().physics()) {
    toldPhysics_ = true;
    world->transformMoved(owner_);
  }
}

Vec3 Transform::transformPoint(const Vec3& local) const {
  const World& w = world();
  Vec2 scaled{local.x * w.scale.x, local.y * w.scale.y};
  Vec2 turned = rotate(scaled, w.rotation);
  return {w.position.x + turned.x, w.position.y + turned.y, w.position.z + local.z * w.scale.z};
}

Vec3 Transform::inverseTransformPoint(const Vec3& worldPoint) const {
  const World& w = world();
  Vec2 turned = rotate(Vec2{worldPoint.x - w.position.x, worldPoint.y - w.position.y}, -w.rotation);
  return {safeDivide(turned.x, w.scale.x), safeDivide(turned.y, w.scale.y),
          safeDivide(worldPoint.z - w.position.z, w.scale.z)};
}

Vec3 Transform::position() const { return parent_ ? world().position : localPosition_; }

void Transform::setPosition(const Vec3& p) {
  localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
  changed();
}

float Transform::rotation() const { return parent_ ? world().rotation : localRotation_; }

void Transform::setRotation(float degrees) {
  localRotation_ = parent_ ? degrees - parent_->rotation() : degrees;
  changed();
}

Vec3 Transform::lossyScale() const { return parent_ ? world().scale : localScale_; }

void Transform::setParent(Transform* newParent, bool keepWorld) {
  owner_.setParent(newParent ? &newParent->gameObject() : nullptr, keepWorld);
}

}  // namespace vt
