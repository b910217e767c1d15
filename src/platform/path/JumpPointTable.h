#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vt {

/// Precomputed jump distances for jump point search on an 8-connected grid where a diagonal
/// step needs both side cells free (no corner cutting). For each walkable cell and each of the
/// 8 directions (0 north, then clockwise: NE, E, SE, S, SW, W, NW): k > 0 means a jump point k
/// steps away; k <= 0 means no jump point before a wall, and -k free steps are possible.
class JumpPointTable {
 public:
  /// The step of each direction, in cells.
  static constexpr std::array<int, 8> kStepX{0, 1, 1, 1, 0, -1, -1, -1};
  static constexpr std::array<int, 8> kStepY{1, 1, 0, -1, -1, -1, 0, 1};

  /// Builds the table for a width x height mask (row-major, row 0 at the bottom, non-zero free).
  void build(int width, int height, const std::vector<uint8_t>& walkable);

  /// The distance for `cell` in direction `d`.
  int distance(int cell, int d) const {
    return table_[static_cast<size_t>(cell)][static_cast<size_t>(d)];
  }

 private:
  std::vector<std::array<int16_t, 8>> table_;
};

}  // namespace vt
