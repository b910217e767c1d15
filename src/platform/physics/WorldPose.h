#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/core/Vec.h"

namespace vt {

class Transform;

/// The world placement of a transform, composed in one walk up its parent chain with the same
/// rules as Transform (position, rotation about z in degrees, per-axis scale).
struct WorldPose {
  /// World position (x, y) and z.
  Vec2 position;
  float z = 0.0f;
  /// World rotation about z in degrees, and its cosine and sine.
  float rotation = 0.0f;
  float cosine = 1.0f;
  float sine = 0.0f;
  /// World scale per axis.
  Vec2 scale{1.0f, 1.0f};
  /// A mix of the ancestors' addresses: changes when the object is moved to another parent.
  uint64_t chain = 0;

  /// The pose of `transform` now.
  static WorldPose of(const Transform& transform);

  /// A local point (already in this object's frame, unscaled) placed in the world.
  Vec2 apply(Vec2 local) const {
    Vec2 scaled{local.x * scale.x, local.y * scale.y};
    return {position.x + scaled.x * cosine - scaled.y * sine,
            position.y + scaled.x * sine + scaled.y * cosine};
  }
};

}  // namespace vt
