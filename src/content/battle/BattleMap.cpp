/*
 * Answers whether a point lies on the body, and samples that answer onto a grid. The outline is a
 * union of one rounded rectangle and several capsules, so a point needs to be inside just one of
 * them, and also within the map bounds. The mask asks isWalkable for each cell centre, so both
 * always agree on the shape.
 */
#include "content/battle/BattleMap.h"

#include <algorithm>
#include <cmath>

namespace {
// Projects the point onto the segment, clamps to its ends and compares squared distances, which
// avoids a square root. When both ends are equal, `t` is set to 0 instead of dividing by zero, and
// the shape is a circle.
bool insideCapsule(const BattleMap::Capsule& c, vt::Vec2 p) {
  vt::Vec2 d = c.to - c.from;
  float length2 = d.squaredLength();
  float t = length2 > 0.0f ? std::clamp((p - c.from).dot(d) / length2, 0.0f, 1.0f) : 0.0f;
  vt::Vec2 nearest = c.from + d * t;
  return (p - nearest).squaredLength() <= c.radius * c.radius;
}

// Measures the distance to an inner rectangle shrunk by `corner`. For the torso, (-9, -34) is
// within the box, but its nearest inner point is (-5.5, -30.5); the squared distance 24.5 exceeds
// 16, so it is outside. Both sides must be at least twice `corner`, or the clamp limits would
// cross.
bool insideRoundedRect(const BattleMap::RoundedRect& r, vt::Vec2 p) {
  vt::Vec2 inner{std::clamp(p.x, r.min.x + r.corner, r.max.x - r.corner),
                 std::clamp(p.y, r.min.y + r.corner, r.max.y - r.corner)};
  if (p.x < r.min.x || p.x > r.max.x || p.y < r.min.y || p.y > r.max.y) return false;
  return (p - inner).squaredLength() <= r.corner * r.corner;
}
}  // namespace

const BattleMap::RoundedRect& BattleMap::torso() {
  static const RoundedRect shape{{-9.5f, -34.5f}, {12.0f, -2.5f}, 4.0f};
  return shape;
}

// Each limb starts inside the torso, and the head reaches down to y = -4.4, below the torso's top
// at -2.5, so the outline is one connected area. Keep that overlap when moving a shape.
const std::vector<BattleMap::Capsule>& BattleMap::limbs() {
  static const std::vector<Capsule> shapes{
      {{0.5f, 1.2f}, {0.5f, 1.2f}, 5.6f},         // head around the brain
      {{-8.0f, -4.0f}, {-11.5f, 16.5f}, 2.8f},    // left arm, raised
      {{10.0f, -4.0f}, {14.0f, 17.5f}, 2.8f},     // right arm, raised
      {{-8.0f, -8.0f}, {-16.5f, -6.0f}, 2.6f},    // left flank
      {{10.0f, -16.0f}, {16.5f, -23.0f}, 2.6f},   // right flank
      {{-5.0f, -32.0f}, {-17.8f, -37.2f}, 2.6f},  // left leg
      {{6.0f, -32.0f}, {14.5f, -34.0f}, 2.8f}};   // right leg
  return shapes;
}

bool BattleMap::isWalkable(vt::Vec2 point) {
  // The bounds also trim the outline: the left leg's rounded end reaches x = -20.4, beyond `minx`.
  if (point.x < minx || point.x > maxx || point.y < miny || point.y > maxy) return false;
  if (insideRoundedRect(torso(), point)) return true;
  return std::any_of(limbs().begin(), limbs().end(),
                     [point](const Capsule& c) { return insideCapsule(c, point); });
}

std::vector<bool> BattleMap::walkableMask(float cellSize, int& columns, int& rows) {
  // Rounds up so that the grid covers the whole map. With a cell size of 0.75, 40 / 0.75 gives 54
  // columns, and the last column's centre, at x = 20.125, is out of bounds and so not walkable.
  // The cell size must be above zero.
  columns = static_cast<int>(std::ceil((maxx - minx) / cellSize));
  rows = static_cast<int>(std::ceil((maxy - miny) / cellSize));
  std::vector<bool> mask(static_cast<size_t>(columns) * static_cast<size_t>(rows));
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      vt::Vec2 centre{minx + (static_cast<float>(column) + 0.5f) * cellSize,
                      miny + (static_cast<float>(row) + 0.5f) * cellSize};
      mask[static_cast<size_t>(row) * static_cast<size_t>(columns) + static_cast<size_t>(column)] =
          isWalkable(centre);
    }
  }
  return mask;
}
