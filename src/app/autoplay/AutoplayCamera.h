#pragma once

#include <optional>

#include "platform/core/Vec.h"

struct AutoplayTurn;

/// The autoplayer's pans of the map (fast one-finger drags that bring a place into view) and its
/// pinch out to the whole body.
class AutoplayCamera {
 public:
  /// Pixels a tap keeps from the lymph node (a tap there opens its panel); a pan starts no
  /// nearer either.
  static constexpr float kNodeClearance = 48.0f;

  /// Starts a pan that brings `world` (map units) well inside the map area. False when it is
  /// there already, when the last pan moved nothing (the camera stands at its bounds) or when
  /// no open map is found to start from.
  bool panTowards(const AutoplayTurn& turn, vt::Vec2 world);
  /// The battle opens close in; the autoplayer plays on the whole body. Starts a pinch out to
  /// it (two fingers from the map area's corners to its middle), or, once there, one pan that
  /// brings the body's middle back to the screen's (a pinch leaves the camera where it stood).
  /// False when there is nothing left to do.
  bool zoomOut(const AutoplayTurn& turn);

 private:
  // Where the camera stood before the last pan.
  std::optional<vt::Vec2> lastCamera_;
  // The pan after the pinch out was made (or was not needed).
  bool recentred_ = false;
};
