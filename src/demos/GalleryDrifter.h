#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vec.h"

/// Drifts its object through the gallery's map at `velocity` (units per second), turning
/// slowly and wrapping round at the map's edges.
class GalleryDrifter : public vt::Component {
 public:
  vt::Vec2 velocity;
  /// Degrees per second.
  float spin = 0.0f;
  /// Half the size of the area it wraps in.
  vt::Vec2 bounds{5.0f, 9.0f};

  void update() override;
};
