#pragma once

#include <vector>

#include "platform/core/Vec.h"

/// The battle map: its bounds and the body's walkable outline, a union of rounded shapes (the
/// head, the torso and six limbs reaching out to the kindling points and spawn locations).
/// Authored values, in map units.
class BattleMap {
 public:
  /// A segment with a radius; a circle when both ends are equal.
  struct Capsule {
    vt::Vec2 from;
    vt::Vec2 to;
    float radius = 0.0f;
  };
  /// An axis-aligned rectangle with rounded corners.
  struct RoundedRect {
    vt::Vec2 min;
    vt::Vec2 max;
    float corner = 0.0f;
  };

  /// Map bounds.
  static constexpr float minx = -20.0f;
  static constexpr float maxx = 20.0f;
  static constexpr float miny = -40.0f;
  static constexpr float maxy = 40.0f;

  /// The torso, which holds every organ.
  static const RoundedRect& torso();
  /// The head (a circle) and the limbs.
  static const std::vector<Capsule>& limbs();

  /// Inside the bounds and inside the body outline.
  static bool isWalkable(vt::Vec2 point);
  /// The walkable mask on a grid of `cellSize` over the bounds, row by row from (minx, miny);
  /// a cell is walkable when its centre is. `columns` and `rows` receive the grid size.
  static std::vector<bool> walkableMask(float cellSize, int& columns, int& rows);
};
