#include "platform/physics/WorldPose.h"

#include <array>
#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace vt {
namespace {

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;

// Rotation of a local offset by the accumulated parent rotation, as Transform does it.
Vec2 turn(Vec2 v, float degrees) {
  if (degrees == 0.0f) return v;
  float radians = degrees * kDegreesToRadians;
  float c = std::cos(radians);
  float s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

WorldPose WorldPose::of(const Transform& transform) {
  // Deep chains are rare; past this depth the slower per-call Transform path is used.
  constexpr size_t kMaxDepth = 24;
  std::array<const Transform*, kMaxDepth> chain;
  size_t depth = 0;
  uint64_t signature = 1469598103934665603ull;
  const Transform* t = &transform;
  for (; t && depth < kMaxDepth; t = t->parent()) {
    chain[depth++] = t;
    signature = (signature ^ reinterpret_cast<uintptr_t>(&t->gameObject())) * 1099511628211ull;
  }

  WorldPose pose;
  Vec3 position;
  float rotation;
  Vec3 scale;
  // Non-null only when the walk stopped at kMaxDepth with ancestors left.
  if (t) {
    // Too deep: compose from the deepest collected ancestor's world values.
    const Transform& top = *chain[depth - 1];
    position = top.position();
    rotation = top.rotation();
    scale = top.lossyScale();
    // The remaining ancestors still enter the signature, so a new parent up there changes it too.
    for (const Transform* rest = t; rest; rest = rest->parent()) {
      signature = (signature ^ reinterpret_cast<uintptr_t>(&rest->gameObject())) * 1099511628211ull;
    }
  } else {
    const Transform& root = *chain[depth - 1];
    position = root.localPosition();
    rotation = root.localRotation();
    scale = root.localScale();
  }
  // Starts below the topmost entry, already loaded above; a transform without a parent skips the
  // loop.
  for (size_t i = depth - 1; i-- > 0;) {
    const Transform& child = *chain[i];
    const Vec3& local = child.localPosition();
    // Uses the parent's scale and rotation, so both are updated only afterwards. With a parent at
    // (10, 0), turned 90 degrees and scaled by 2, local (1, 0) becomes (2, 0), turns to (0, 2) and
    // lands at (10, 2).
    Vec2 moved = turn(Vec2{local.x * scale.x, local.y * scale.y}, rotation);
    position = {position.x + moved.x, position.y + moved.y, position.z + local.z * scale.z};
    rotation += child.localRotation();
    const Vec3& s = child.localScale();
    scale = {scale.x * s.x, scale.y * s.y, scale.z * s.z};
  }
  pose.position = {position.x, position.y};
  pose.z = position.z;
  pose.rotation = rotation;
  // Without rotation the defaults, cosine 1 and sine 0, stay exact.
  if (rotation != 0.0f) {
    float radians = rotation * kDegreesToRadians;
    pose.cosine = std::cos(radians);
    pose.sine = std::sin(radians);
  }
  pose.scale = {scale.x, scale.y};
  pose.chain = signature;
  return pose;
}

}  // namespace vt
