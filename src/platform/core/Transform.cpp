#include "platform/core/Transform.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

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

// World values in one walk from the top down, with the same operations in the same order as
// composing them level by level (so the results are the same to the bit), without the
// repeated walks of each level asking its parent again.
Transform::World Transform::world() const {
  constexpr size_t kInline = 32;
  std::array<const Transform*, kInline> inlineChain;
  std::vector<const Transform*> deepChain;
  size_t depth = 0;
  for (const Transform* t = this; t; t = t->parent_) {
    if (depth < kInline) {
      inlineChain[depth] = t;
    } else {
      if (deepChain.empty()) deepChain.assign(inlineChain.begin(), inlineChain.end());
      deepChain.push_back(t);
    }
    ++depth;
  }
  auto at = [&](size_t i) { return depth <= kInline ? inlineChain[i] : deepChain[i]; };
  const Transform& top = *at(depth - 1);
  World w{top.localPosition_, top.localRotation_, top.localScale_};
  for (size_t i = depth - 1; i-- > 0;) {
    const Transform& t = *at(i);
    Vec2 scaled{t.localPosition_.x * w.scale.x, t.localPosition_.y * w.scale.y};
    Vec2 turned = rotate(scaled, w.rotation);
    w.position = {w.position.x + turned.x, w.position.y + turned.y,
                  w.position.z + t.localPosition_.z * w.scale.z};
    w.rotation = w.rotation + t.localRotation_;
    w.scale = {w.scale.x * t.localScale_.x, w.scale.y * t.localScale_.y,
               w.scale.z * t.localScale_.z};
  }
  return w;
}

Vec3 Transform::transformPoint(const Vec3& local) const {
  World w = world();
  Vec2 scaled{local.x * w.scale.x, local.y * w.scale.y};
  Vec2 turned = rotate(scaled, w.rotation);
  return {w.position.x + turned.x, w.position.y + turned.y, w.position.z + local.z * w.scale.z};
}

Vec3 Transform::inverseTransformPoint(const Vec3& worldPoint) const {
  World w = world();
  Vec2 turned = rotate(Vec2{worldPoint.x - w.position.x, worldPoint.y - w.position.y}, -w.rotation);
  return {safeDivide(turned.x, w.scale.x), safeDivide(turned.y, w.scale.y),
          safeDivide(worldPoint.z - w.position.z, w.scale.z)};
}

Vec3 Transform::position() const { return parent_ ? world().position : localPosition_; }

void Transform::setPosition(const Vec3& p) {
  localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
  ++version_;
}

float Transform::rotation() const { return parent_ ? world().rotation : localRotation_; }

void Transform::setRotation(float degrees) {
  localRotation_ = parent_ ? degrees - parent_->rotation() : degrees;
  ++version_;
}

Vec3 Transform::lossyScale() const { return parent_ ? world().scale : localScale_; }

void Transform::setParent(Transform* newParent, bool keepWorld) {
  owner_.setParent(newParent ? &newParent->gameObject() : nullptr, keepWorld);
}

}  // namespace vt
