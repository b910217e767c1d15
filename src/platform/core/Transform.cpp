#include "platform/core/Transform.h"

#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"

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

Vec3 Transform::transformPoint(const Vec3& local) const {
  Vec3 scale = lossyScale();
  Vec2 scaled{local.x * scale.x, local.y * scale.y};
  Vec2 turned = rotate(scaled, rotation());
  Vec3 origin = position();
  return {origin.x + turned.x, origin.y + turned.y, origin.z + local.z * scale.z};
}

Vec3 Transform::inverseTransformPoint(const Vec3& world) const {
  Vec3 origin = position();
  Vec2 turned = rotate(Vec2{world.x - origin.x, world.y - origin.y}, -rotation());
  Vec3 scale = lossyScale();
  return {safeDivide(turned.x, scale.x), safeDivide(turned.y, scale.y),
          safeDivide(world.z - origin.z, scale.z)};
}

Vec3 Transform::position() const {
  Transform* p = parent();
  return p ? p->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(const Vec3& world) {
  Transform* p = parent();
  localPosition_ = p ? p->inverseTransformPoint(world) : world;
  ++version_;
}

float Transform::rotation() const {
  Transform* p = parent();
  return p ? p->rotation() + localRotation_ : localRotation_;
}

void Transform::setRotation(float degrees) {
  Transform* p = parent();
  localRotation_ = p ? degrees - p->rotation() : degrees;
  ++version_;
}

Vec3 Transform::lossyScale() const {
  Transform* p = parent();
  if (!p) return localScale_;
  Vec3 ps = p->lossyScale();
  return {ps.x * localScale_.x, ps.y * localScale_.y, ps.z * localScale_.z};
}

void Transform::setParent(Transform* newParent, bool keepWorld) {
  owner_.setParent(newParent ? &newParent->gameObject() : nullptr, keepWorld);
}

}  // namespace vt
