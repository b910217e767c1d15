/*
 * Finds a shortest 8-neighbour path by growing a frontier from the start, ordered by cost so far
 * plus an estimate to the goal. Cells are plain indices, y * width + x, which the cost, parent and
 * closed arrays share. Once the goal is popped its cost is final, and the parent links give the
 * path.
 */
#include "TextbookAStar.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <queue>

float textbookAStar(const vt::PathGrid& grid, int start, int goal, std::vector<int>& cells) {
  constexpr float kDiagonal = 1.41421356f;
  const int width = grid.width();
  const size_t n = static_cast<size_t>(grid.cellCount());
  std::vector<float> g(n, std::numeric_limits<float>::infinity());
  std::vector<int> parent(n, -1);
  std::vector<bool> closed(n, false);
  auto h = [&](int c) {
    int dx = std::abs(c % width - goal % width);
    int dy = std::abs(c / width - goal / width);
    // Diagonal steps cover the smaller offset and straight ones the rest: offsets 5 and 2 give 3 +
    // 2 * 1.414, about 5.83.
    return static_cast<float>(std::max(dx, dy) - std::min(dx, dy)) +
           kDiagonal * static_cast<float>(std::min(dx, dy));
  };
  using Item = std::pair<float, int>;
  std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
  g[static_cast<size_t>(start)] = 0.0f;
  open.push({h(start), start});
  cells.clear();
  while (!open.empty()) {
    int c = open.top().second;
    open.pop();
    // The heap cannot reorder entries, so a cell whose cost drops is pushed again and its older
    // copies are skipped here.
    if (closed[static_cast<size_t>(c)]) continue;
    if (c == goal) break;
    closed[static_cast<size_t>(c)] = true;
    int x = c % width;
    int y = c / width;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if ((dx == 0 && dy == 0) || !grid.walkable(x + dx, y + dy)) continue;
        bool diagonal = dx != 0 && dy != 0;
        if (diagonal && (!grid.walkable(x + dx, y) || !grid.walkable(x, y + dy))) continue;
        int next = (y + dy) * width + x + dx;
        float cost = g[static_cast<size_t>(c)] + (diagonal ? kDiagonal : 1.0f);
        if (cost < g[static_cast<size_t>(next)]) {
          g[static_cast<size_t>(next)] = cost;
          parent[static_cast<size_t>(next)] = c;
          open.push({cost + h(next), next});
        }
      }
    }
  }
  if (g[static_cast<size_t>(goal)] == std::numeric_limits<float>::infinity()) return -1.0f;
  // The start keeps parent -1, which ends the walk.
  for (int c = goal; c >= 0; c = parent[static_cast<size_t>(c)]) cells.push_back(c);
  std::reverse(cells.begin(), cells.end());
  return g[static_cast<size_t>(goal)];
}
