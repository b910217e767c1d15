#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Vec.h"
#include "platform/path/JumpPointTable.h"

namespace vt {

/// The walkable grid of a battle map: square cells over a rectangle of the map, each walkable
/// or blocked, with its connected regions and jump table prepared when it is built. Cells are
/// numbered row by row from the bottom-left (index = y * width + x). Moving diagonally needs
/// both side cells free.
class PathGrid {
 public:
  /// The engine's open field, for scenes that give no map: kDefaultHalfSize around the origin
  /// in cells of kDefaultCell, all walkable.
  PathGrid();
  /// Half the side of the default field, and its cell size, in world units.
  static constexpr float kDefaultHalfSize = 32.0f;
  static constexpr float kDefaultCell = 0.25f;
  /// A grid over [min, max] with cells of `cellSize`; a cell is walkable when `walkable` holds
  /// at its centre.
  PathGrid(Vec2 min, Vec2 max, float cellSize, const std::function<bool(Vec2)>& walkable);
  /// A grid of width x height cells from `min`, from a row-major mask (row 0 at the bottom,
  /// non-zero walkable). Asserts when the mask size does not match.
  PathGrid(Vec2 min, float cellSize, int width, int height, std::vector<uint8_t> mask);

  /// Cells across and up, their count, size (world units) and the covered rectangle.
  int width() const { return width_; }
  int height() const { return height_; }
  int cellCount() const { return width_ * height_; }
  float cellSize() const { return cellSize_; }
  Vec2 min() const { return min_; }
  Vec2 max() const {
    return {min_.x + cellSize_ * static_cast<float>(width_),
            min_.y + cellSize_ * static_cast<float>(height_)};
  }

  /// Whether cell (x, y) is inside and walkable.
  bool walkable(int x, int y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_ &&
           mask_[static_cast<size_t>(y * width_ + x)] != 0;
  }
  /// Whether the cell `index` is walkable.
  bool walkable(int index) const { return mask_[static_cast<size_t>(index)] != 0; }
  /// Whether the world point lies in a walkable cell (false outside the grid).
  bool walkableAt(Vec2 point) const;
  /// The index of the cell holding `point`, clamped to the grid.
  int cellOf(Vec2 point) const;
  /// The world centre of a cell.
  Vec2 cellCenter(int index) const {
    return {min_.x + (static_cast<float>(index % width_) + 0.5f) * cellSize_,
            min_.y + (static_cast<float>(index / width_) + 0.5f) * cellSize_};
  }
  /// The connected region of a walkable cell (4-connected, as movement is); -1 when blocked.
  int region(int index) const { return region_[static_cast<size_t>(index)]; }
  /// The walkable cell nearest to `index` by centre distance, within `region` when it is not
  /// -1; -1 when there is none.
  int nearestWalkable(int index, int region = -1) const;
  /// Whether a point can walk straight from `a` to `b`: every cell the segment passes through
  /// is walkable, and where it passes a cell corner both side cells are. `work` (optional)
  /// grows by the number of cells visited.
  bool lineOfSight(Vec2 a, Vec2 b, int* work = nullptr) const;

  /// The precomputed jumps, and the mask the grid was built from.
  const JumpPointTable& jumps() const { return jumps_; }
  const std::vector<uint8_t>& mask() const { return mask_; }

 private:
  void prepare();

  Vec2 min_{-kDefaultHalfSize, -kDefaultHalfSize};
  float cellSize_ = kDefaultCell;
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> mask_;
  std::vector<int32_t> region_;
  JumpPointTable jumps_;
};

}  // namespace vt
