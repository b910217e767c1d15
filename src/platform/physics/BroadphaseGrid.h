#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/core/Vec.h"
#include "platform/physics/Bounds2D.h"

namespace vt {

/// A uniform grid over the map that finds the pairs of boxes that overlap. Boxes no larger
/// than a cell go into the fine grid; larger ones (radars, gathering areas) into a coarse grid
/// of four-cell squares, so that two large boxes are not compared again in every fine cell they
/// share; large against small is found by visiting the fine cells under each large box.
///
/// Rebuilt from scratch each physics step (a counting sort into cells, each cell holding
/// copies of its boxes so that the pair loop reads memory in order); its arrays grow to the
/// peak and are reused, so a step allocates nothing once warm. Boxes outside the grid fall
/// into its border cells, which stays correct but slower.
class BroadphaseGrid {
 public:
  struct Proxy {
    Bounds2D bounds;
    /// Proxies of the same group never pair: the colliders of one body share its group, and
    /// every static collider has group -1.
    int32_t group = -1;
  };

  /// Grid over [min, max] with square fine cells of `cellSize` world units.
  void configure(Vec2 min, Vec2 max, float cellSize);
  Vec2 min() const { return min_; }
  float cellSize() const { return fine_.cellSize; }

  /// Sorts the proxies into cells.
  void build(const std::vector<Proxy>& proxies);

  /// Calls `visit(i, j)` once for every pair of proxies (indices into the vector given to
  /// build, in either order) of different groups whose boxes overlap.
  template <class F>
  void forEachPair(F&& visit) const {
    fine_.forEachPairInCells(visit);
    coarse_.forEachPairInCells(visit);
    // Large against small: the fine cells under each large box.
    for (const Entry& big : large_) {
      for (int32_t y = big.y0; y <= big.y1; ++y) {
        for (int32_t x = big.x0; x <= big.x1; ++x) {
          size_t cell = static_cast<size_t>(y * fine_.width + x);
          int32_t n = fine_.count[cell];
          const Entry* begin = fine_.entries.data() + fine_.start[cell];
          for (int32_t k = 0; k < n; ++k) {
            const Entry& q = begin[k];
            bool hit = (big.group != q.group) & overlap(big, q) & (std::max(big.x0, q.x0) == x) &
                       (std::max(big.y0, q.y0) == y);
            if (hit) visit(big.index, q.index);
          }
        }
      }
    }
  }

 private:
  struct Entry {
    float minX, minY, maxX, maxY;
    int32_t group;
    int16_t x0, y0, x1, y1;  // cell range in the grid the entry is stored in (large: fine)
    int32_t index;
  };
  static bool overlap(const Entry& p, const Entry& q) {
    return (p.minX <= q.maxX) & (q.minX <= p.maxX) & (p.minY <= q.maxY) & (q.minY <= p.maxY);
  }

  struct Level {
    float cellSize = 0.5f;
    float inverse = 2.0f;
    int32_t width = 0;
    int32_t height = 0;
    std::vector<int32_t> start;
    std::vector<int32_t> count;
    std::vector<Entry> entries;
    std::vector<int32_t> touched;

    void configure(Vec2 extent, float size);
    // Clamped in floating point first so that far-away or non-finite values stay in range.
    static int16_t clampCell(float f, int32_t cells) {
      if (!(f > 0.0f)) return 0;
      if (f >= static_cast<float>(cells - 1)) return static_cast<int16_t>(cells - 1);
      return static_cast<int16_t>(f);
    }
    void range(const Bounds2D& b, Vec2 origin, Entry& e) const {
      e.x0 = clampCell(std::floor((b.min.x - origin.x) * inverse), width);
      e.y0 = clampCell(std::floor((b.min.y - origin.y) * inverse), height);
      e.x1 = clampCell(std::floor((b.max.x - origin.x) * inverse), width);
      e.y1 = clampCell(std::floor((b.max.y - origin.y) * inverse), height);
    }
    void fill(const std::vector<Entry>& items);

    template <class F>
    void forEachPairInCells(F& visit) const {
      for (int32_t cell : touched) {
        const Entry* begin = entries.data() + start[static_cast<size_t>(cell)];
        int32_t n = count[static_cast<size_t>(cell)];
        auto cx = static_cast<int16_t>(cell % width);
        auto cy = static_cast<int16_t>(cell / width);
        for (int32_t a = 0; a < n; ++a) {
          const Entry p = begin[a];
          for (int32_t b = a + 1; b < n; ++b) {
            const Entry& q = begin[b];
            // One branch for all tests; the pair is reported only in the cell holding the low
            // corner of the overlap, so pairs sharing several cells come out once.
            bool hit = (p.group != q.group) & overlap(p, q) & (std::max(p.x0, q.x0) == cx) &
                       (std::max(p.y0, q.y0) == cy);
            if (hit) visit(p.index, q.index);
          }
        }
      }
    }
  };

  Vec2 min_{-20.0f, -40.0f};
  Level fine_;
  Level coarse_;
  std::vector<Entry> small_;
  std::vector<Entry> large_;
  std::vector<Entry> largeCoarse_;
};

}  // namespace vt
