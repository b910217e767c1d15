#include "platform/path/JumpPointTable.h"

namespace vt {

void JumpPointTable::build(int width, int height, const std::vector<uint8_t>& walkable) {
  table_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), {});
  auto free = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < width && y < height &&
           walkable[static_cast<size_t>(y * width + x)] != 0;
  };
  auto at = [&](int x, int y, int d) -> int16_t& {
    return table_[static_cast<size_t>(y * width + x)][static_cast<size_t>(d)];
  };
  // Walk each direction so that the next cell along it is always done first.
  auto forEachCellToward = [&](int d, auto&& visit) {
    int sx = kStepX[static_cast<size_t>(d)];
    int sy = kStepY[static_cast<size_t>(d)];
    for (int j = 0; j < height; ++j) {
      int y = sy > 0 ? height - 1 - j : j;
      for (int i = 0; i < width; ++i) {
        int x = sx > 0 ? width - 1 - i : i;
        if (free(x, y)) visit(x, y);
      }
    }
  };
  auto extend = [](int next) { return static_cast<int16_t>(next > 0 ? next + 1 : next - 1); };

  for (int d = 0; d < 8; d += 2) {
    int sx = kStepX[static_cast<size_t>(d)];
    int sy = kStepY[static_cast<size_t>(d)];
    forEachCellToward(d, [&](int x, int y) {
      int nx = x + sx;
      int ny = y + sy;
      if (!free(nx, ny)) {
        at(x, y, d) = 0;
        return;
      }
      // Arriving at (nx, ny): a side cell that is free there but was blocked one step back
      // opens a new way, so (nx, ny) is a jump point.
      bool jump = false;
      for (int side : {1, -1}) {
        int px = -sy * side;
        int py = sx * side;
        if (free(nx + px, ny + py) && !free(x + px, y + py)) jump = true;
      }
      at(x, y, d) = jump ? int16_t{1} : extend(at(nx, ny, d));
    });
  }
  for (int d = 1; d < 8; d += 2) {
    int sx = kStepX[static_cast<size_t>(d)];
    int sy = kStepY[static_cast<size_t>(d)];
    int alongX = sx > 0 ? 2 : 6;
    int alongY = sy > 0 ? 0 : 4;
    forEachCellToward(d, [&](int x, int y) {
      int nx = x + sx;
      int ny = y + sy;
      if (!free(nx, y) || !free(x, ny) || !free(nx, ny)) {
        at(x, y, d) = 0;
        return;
      }
      bool jump = at(nx, ny, alongX) > 0 || at(nx, ny, alongY) > 0;
      at(x, y, d) = jump ? int16_t{1} : extend(at(nx, ny, d));
    });
  }
}

}  // namespace vt
