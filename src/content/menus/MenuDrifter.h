#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vec.h"

/// A backdrop cell of the menus: drifts at a constant velocity, turns slowly and breathes a
/// little, and wraps around the box |x| <= halfWidth, |y| <= halfHeight (map units).
class MenuDrifter : public vt::Component {
 public:
  /// Map units per second.
  vt::Vec2 velocity;
  /// Degrees per second.
  float spin = 0.0f;
  /// Resting scale, and the phase of its breathing.
  float size = 1.0f;
  float phase = 0.0f;
  /// Half the size of the wrap-around box.
  float halfWidth = 20.0f;
  float halfHeight = 12.0f;

  void update() override;
};
