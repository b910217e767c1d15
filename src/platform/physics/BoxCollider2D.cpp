#include "platform/physics/BoxCollider2D.h"

#include <cmath>
#include <utility>

#include "platform/physics/WorldPose.h"

namespace vt {

WorldShape BoxCollider2D::placeShape(const WorldPose& pose) const {
  WorldShape shape;
  shape.kind = WorldShape::Kind::Box;
  shape.center = pose.apply(offset);
  const Vec2& local = size.get();
  shape.halfSize = {std::abs(local.x * pose.scale.x) * 0.5f,
                    std::abs(local.y * pose.scale.y) * 0.5f};
  float c = pose.cosine;
  float s = pose.sine;
  constexpr float kSnap = 1e-6f;
  if (std::abs(s) < kSnap || std::abs(c) < kSnap) {
    // Quarter turns keep the box aligned with the world: fold them into the half size.
    if (std::abs(c) < kSnap) std::swap(shape.halfSize.x, shape.halfSize.y);
    shape.cosine = 1.0f;
    shape.sine = 0.0f;
    shape.axisAligned = true;
  } else {
    shape.cosine = c;
    shape.sine = s;
    shape.axisAligned = false;
  }
  float ex = std::abs(shape.cosine) * shape.halfSize.x + std::abs(shape.sine) * shape.halfSize.y;
  float ey = std::abs(shape.sine) * shape.halfSize.x + std::abs(shape.cosine) * shape.halfSize.y;
  shape.bounds = {shape.center - Vec2{ex, ey}, shape.center + Vec2{ex, ey}};
  return shape;
}

}  // namespace vt
