#pragma once

#include <optional>

#include "platform/core/Vec.h"

struct AutoplayTurn;

/// The autoplayer's pans of the map: fast one-finger drags that bring a place into view.
class AutoplayCamera {
 public:
  /// Pixels a tap keeps from the lymph node (a tap there opens its panel); a pan starts no
  /// nearer either.
  static constexpr float kNodeClearance = 48.0f;

  /// Starts a pan that brings `world` (map units) well inside the map area. False when it is
  /// there already, when the last pan moved nothing (the camera stands at its bounds) or when
  /// no open map is found to start from.
  bool panTowards(const AutoplayTurn& turn, vt::Vec2 world);

 private:
  // Where the camera stood before the last pan.
  std::optional<vt::Vec2> lastCamera_;
};
