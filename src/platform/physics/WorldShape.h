#pragma once

#include "platform/core/Vec.h"
#include "platform/physics/Bounds2D.h"

namespace vt {

/// A collider's shape placed in the world for one physics step: a circle, or a box that may be
/// rotated (an oriented box).
struct WorldShape {
  enum class Kind : unsigned char { Circle, Box };
  Kind kind = Kind::Circle;
  Vec2 center;
  /// Circle radius in world units.
  float radius = 0.0f;
  /// Box half size along its own axes, in world units.
  Vec2 halfSize;
  /// The box's x axis in the world (cosine, sine of its rotation).
  float cosine = 1.0f;
  float sine = 0.0f;
  /// Whether the box's axes are the world's (rotation a multiple of 90 degrees, folded in).
  bool axisAligned = true;
  Bounds2D bounds;
};

}  // namespace vt
