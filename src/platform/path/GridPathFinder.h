#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Vec.h"

namespace vt {

class PathGrid;

/// Plans paths on a PathGrid: a straight walkable line needs no search; otherwise jump point
/// search (A* with an octile heuristic over precomputed jumps, giving the same shortest
/// 8-connected paths as plain A*), then line-of-sight smoothing. A blocked or unreachable
/// destination is replaced by the nearest walkable cell that the start can reach; a start
/// inside an obstacle first leaves it toward the nearest walkable cell. Keeps its buffers
/// between searches (one finder per thread of use; not shared).
class GridPathFinder {
 public:
  struct Result {
    /// A path was written (false only when the grid has no walkable cell near the start).
    bool found = false;
    /// The straight line was walkable: no search ran.
    bool straight = false;
    /// The destination was moved to the nearest reachable walkable cell.
    bool moved = false;
    /// Cells and search nodes touched, the unit of the search budget.
    int work = 0;
  };

  /// Plans from `from` to `to`; writes world waypoints into `path` (first `from`, last the
  /// end point: `to` itself when it is reachable).
  Result plan(const PathGrid& grid, Vec2 from, Vec2 to, std::vector<Vec2>& path);

  /// The search alone, between two walkable cells of one region: writes the cells of the
  /// shortest path (its turning points, start and goal included) into `cells`, returns its
  /// length in cell units (diagonal steps count the square root of 2), or -1 when unreachable.
  float search(const PathGrid& grid, int start, int goal, std::vector<int>& cells,
               int* work = nullptr);

 private:
  struct Open {
    float f;
    float g;
    int32_t cell;
  };
  void prepare(int cells);

  std::vector<uint32_t> stamp_;
  std::vector<float> cost_;
  std::vector<int32_t> parent_;
  std::vector<uint8_t> arrival_;  // direction of arrival; bit 7 set when closed
  std::vector<Open> open_;
  std::vector<int> cells_;
  std::vector<Vec2> raw_;
  uint32_t current_ = 0;
};

}  // namespace vt
