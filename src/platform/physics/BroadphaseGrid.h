#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/core/Vec.h"
#include "platform/physics/Bounds2D.h"

namespace vt {

/// A uniform grid over the map that finds which boxes overlap a box that has moved. Boxes no
/// larger than a cell go into the fine grid; larger ones (radars, gathering areas) into a
/// coarse grid of four-cell squares, so that a large box is not stored in dozens of cells.
///
/// Boxes are kept between steps and updated only when they change (the physics world stores
/// "fat" boxes, a margin around each shape, and updates one only when its shape leaves it), so
/// a step costs in proportion to what moved. Each cell holds copies of its boxes so that
/// queries read memory in order; cell storage grows to its peak and is then reused. Boxes
/// outside the grid fall into its border cells, which stays correct but slower.
class BroadphaseGrid {
 public:
  /// Grid over [min, max] with square fine cells of `cellSize` world units. Forgets all boxes.
  void configure(Vec2 min, Vec2 max, float cellSize);
  Vec2 min() const { return min_; }
  float cellSize() const { return fine_.cellSize; }

  /// Adds or moves the box of `id` (a small non-negative number, such as a slot). Boxes of the
  /// same group never pair: the colliders of one body share its group, and every static
  /// collider has group -1.
  void place(int32_t id, const Bounds2D& box, int32_t group);
  /// Takes the box of `id` out.
  void remove(int32_t id);

  /// Calls `visit(id, other)` once for every pair of boxes of different groups that overlap,
  /// where `id` is in `moved` (ids whose `isMoved(id)` holds); a pair of two moved boxes is
  /// reported once.
  template <class F, class M>
  void forEachNewPair(const std::vector<int32_t>& moved, M&& isMoved, F&& visit) const {
    for (int32_t id : moved) {
      const Placed& me = placed_[static_cast<size_t>(id)];
      if (!me.present) continue;
      Entry fine = me.entry;
      fine_.range(fine);
      Entry coarse = me.entry;
      coarse_.range(coarse);
      for (const Level* level : {&fine_, &coarse_}) {
        const Entry& area = level == &fine_ ? fine : coarse;
        level->visitCells(area, [&](const Entry& q, int32_t x, int32_t y) {
          if (q.id == id || (q.id < id && isMoved(q.id))) return;
          // Branch-free: the pair is visited in one cell only, the low corner both ranges share.
          const bool cornerX = std::max(area.x0, q.x0) == x;
          const bool cornerY = std::max(area.y0, q.y0) == y;
          const bool overlapping = pairs(area, q);
          if (cornerX & cornerY & overlapping) {
            visit(id, q.id);
          }
        });
      }
    }
  }

 private:
  struct Entry {
    float minX, minY, maxX, maxY;
    int32_t group;
    int32_t id;
    int16_t x0, y0, x1, y1;  // cell range in the level the entry is stored in
  };
  static bool pairs(const Entry& p, const Entry& q) {
    return (p.group != q.group) & (p.minX <= q.maxX) & (q.minX <= p.maxX) & (p.minY <= q.maxY) &
           (q.minY <= p.maxY);
  }

  struct Level {
    Vec2 origin;
    float cellSize = 0.5f;
    float inverse = 2.0f;
    int32_t width = 0;
    int32_t height = 0;
    std::vector<std::vector<Entry>> cells;

    void configure(Vec2 min, Vec2 extent, float size);
    // Clamped in floating point first so that far-away or non-finite values stay in range.
    static int16_t clampCell(float f, int32_t count) {
      if (!(f > 0.0f)) return 0;
      if (f >= static_cast<float>(count - 1)) return static_cast<int16_t>(count - 1);
      return static_cast<int16_t>(f);
    }
    void range(Entry& e) const {
      e.x0 = clampCell(std::floor((e.minX - origin.x) * inverse), width);
      e.y0 = clampCell(std::floor((e.minY - origin.y) * inverse), height);
      e.x1 = clampCell(std::floor((e.maxX - origin.x) * inverse), width);
      e.y1 = clampCell(std::floor((e.maxY - origin.y) * inverse), height);
    }
    void insert(const Entry& e);
    void erase(const Entry& e);
    // Every entry stored in the cells of `area`'s range, with the cell it was found in.
    template <class F>
    void visitCells(const Entry& area, F&& visit) const {
      for (int32_t y = area.y0; y <= area.y1; ++y) {
        for (int32_t x = area.x0; x <= area.x1; ++x) {
          for (const Entry& q : cells[static_cast<size_t>(y * width + x)]) visit(q, x, y);
        }
      }
    }
  };
  struct Placed {
    Entry entry;  // with its cell range in its level
    bool large = false;
    bool present = false;
  };

  Vec2 min_{-20.0f, -40.0f};
  Level fine_;
  Level coarse_;
  std::vector<Placed> placed_;
};

}  // namespace vt
