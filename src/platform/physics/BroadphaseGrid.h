#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/core/Vec.h"
#include "platform/physics/Bounds2D.h"

namespace vt {

/// A uniform grid over the map that finds the pairs of boxes that overlap. It is rebuilt from
/// scratch each physics step (a counting sort into cells); its arrays grow to the peak and are
/// reused, so a step allocates nothing once warm. Boxes outside the grid fall into its border
/// cells, which stays correct but slower.
class BroadphaseGrid {
 public:
  struct Proxy {
    Bounds2D bounds;
    /// Proxies of the same non-negative group never pair (colliders of one body).
    int32_t group = -1;
    /// Two passive proxies never pair (static colliders).
    bool passive = false;
    // Cell range, filled by build().
    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };

  /// Grid over [min, max] with square cells of `cellSize` world units.
  void configure(Vec2 min, Vec2 max, float cellSize);
  Vec2 min() const { return min_; }
  float cellSize() const { return cellSize_; }
  int32_t width() const { return width_; }
  int32_t height() const { return height_; }

  /// Sorts the proxies into cells (fills their cell ranges).
  void build(std::vector<Proxy>& proxies);

  /// Calls `visit(i, j)` once for every pair of proxies (i < j, indices into the vector given
  /// to build) whose boxes overlap and that may pair. Order: cell by cell, in the order cells
  /// were first touched, then by index.
  template <class F>
  void forEachPair(const std::vector<Proxy>& proxies, F&& visit) const {
    for (int32_t cell : touched_) {
      const int32_t* begin = entries_.data() + start_[static_cast<size_t>(cell)];
      int32_t n = count_[static_cast<size_t>(cell)];
      int32_t cx = cell % width_;
      int32_t cy = cell / width_;
      for (int32_t a = 0; a < n; ++a) {
        const Proxy& p = proxies[static_cast<size_t>(begin[a])];
        for (int32_t b = a + 1; b < n; ++b) {
          const Proxy& q = proxies[static_cast<size_t>(begin[b])];
          if (p.passive && q.passive) continue;
          if (p.group >= 0 && p.group == q.group) continue;
          if (!p.bounds.overlaps(q.bounds)) continue;
          // Report the pair only in the cell holding the low corner of the overlap.
          if (std::max(p.x0, q.x0) != cx || std::max(p.y0, q.y0) != cy) continue;
          visit(begin[a], begin[b]);
        }
      }
    }
  }

 private:
  // Clamped in floating point first so that far-away or non-finite values stay in range.
  static int32_t clampCell(float f, int32_t count) {
    if (!(f > 0.0f)) return 0;
    if (f >= static_cast<float>(count - 1)) return count - 1;
    return static_cast<int32_t>(f);
  }
  int32_t cellX(float x) const { return clampCell(std::floor((x - min_.x) * inverse_), width_); }
  int32_t cellY(float y) const { return clampCell(std::floor((y - min_.y) * inverse_), height_); }

  Vec2 min_{-20.0f, -40.0f};
  float cellSize_ = 0.5f;
  float inverse_ = 2.0f;
  int32_t width_ = 0;
  int32_t height_ = 0;
  std::vector<int32_t> start_;
  std::vector<int32_t> count_;
  std::vector<int32_t> entries_;
  std::vector<int32_t> touched_;
};

}  // namespace vt
