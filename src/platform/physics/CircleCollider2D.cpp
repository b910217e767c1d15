#include "platform/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/WorldPose.h"

namespace vt {

WorldShape CircleCollider2D::placeShape(const WorldPose& pose) const {
  WorldShape shape;
  shape.kind = WorldShape::Kind::Circle;
  shape.center = pose.apply(offset);
  shape.radius = std::max(0.0f, radius.get()) * std::max(std::abs(pose.scale.x), std::abs(pose.scale.y));
  Vec2 reach{shape.radius, shape.radius};
  shape.bounds = {shape.center - reach, shape.center + reach};
  return shape;
}

}  // namespace vt
