#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

#include "platform/core/Random.h"
#include "platform/path/GridPathFinder.h"
#include "platform/path/GridText.h"

namespace {

constexpr float kDiagonal = 1.41421356f;

// Dijkstra over the same moves (8 neighbours, a diagonal needs both side cells free): the
// reference shortest length, or -1.
float referenceLength(const vt::PathGrid& grid, int start, int goal) {
  std::vector<float> best(static_cast<size_t>(grid.cellCount()),
                          std::numeric_limits<float>::infinity());
  using Item = std::pair<float, int>;
  std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
  best[static_cast<size_t>(start)] = 0.0f;
  open.push({0.0f, start});
  while (!open.empty()) {
    auto [d, c] = open.top();
    open.pop();
    if (d > best[static_cast<size_t>(c)]) continue;
    if (c == goal) return d;
    int x = c % grid.width();
    int y = c / grid.width();
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        if ((dx == 0 && dy == 0) || !grid.walkable(x + dx, y + dy)) continue;
        if (dx != 0 && dy != 0 && (!grid.walkable(x + dx, y) || !grid.walkable(x, y + dy)))
          continue;
        int n = (y + dy) * grid.width() + x + dx;
        float nd = d + (dx != 0 && dy != 0 ? kDiagonal : 1.0f);
        if (nd < best[static_cast<size_t>(n)]) {
          best[static_cast<size_t>(n)] = nd;
          open.push({nd, n});
        }
      }
    }
  }
  return -1.0f;
}

// Checks that consecutive cells are joined by straight or diagonal runs of legal moves and
// returns the summed length.
float walkCells(const vt::PathGrid& grid, const std::vector<int>& cells) {
  float length = 0.0f;
  for (size_t i = 1; i < cells.size(); ++i) {
    int x = cells[i - 1] % grid.width(), y = cells[i - 1] / grid.width();
    int tx = cells[i] % grid.width(), ty = cells[i] / grid.width();
    int dx = (tx > x) - (tx < x), dy = (ty > y) - (ty < y);
    while (x != tx || y != ty) {
      int sx = x != tx ? dx : 0, sy = y != ty ? dy : 0;
      EXPECT_TRUE(grid.walkable(x + sx, y + sy));
      if (sx != 0 && sy != 0) {
        EXPECT_TRUE(grid.walkable(x + sx, y) && grid.walkable(x, y + sy)) << "corner cut";
        length += kDiagonal;
      } else {
        length += 1.0f;
      }
      x += sx;
      y += sy;
    }
  }
  return length;
}

TEST(GridPathFinder, SearchFindsTheReferenceShortestLengthOnRandomMaps) {
  // The engine's generator, so every standard library draws the same maps.
  vt::Random random(7);
  vt::GridPathFinder finder;
  int compared = 0, unreachable = 0;
  for (int map = 0; map < 12; ++map) {
    int width = 24 + map * 3, height = 20 + map * 2;
    std::vector<uint8_t> mask(static_cast<size_t>(width * height), 1);
    // Walls and blobs, denser on later maps.
    for (int k = 0; k < 10 + map * 12; ++k) {
      int x = random.range(0, width), y = random.range(0, height), l = random.range(1, 8);
      bool across = random.range(0, 2) == 1;
      for (int i = 0; i < l; ++i) {
        int cx = across ? x + i : x, cy = across ? y : y + i;
        if (cx < width && cy < height) mask[static_cast<size_t>(cy * width + cx)] = 0;
      }
    }
    vt::PathGrid grid({0.0f, 0.0f}, 1.0f, width, height, mask);
    for (int q = 0; q < 60; ++q) {
      int ay = random.range(0, height), ax = random.range(0, width);
      int by = random.range(0, height), bx = random.range(0, width);
      int a = ay * width + ax, b = by * width + bx;
      if (!grid.walkable(a) || !grid.walkable(b)) continue;
      std::vector<int> cells;
      float got = finder.search(grid, a, b, cells);
      float want = referenceLength(grid, a, b);
      ASSERT_NEAR(got, want, 1e-3f) << "map " << map << " from " << a << " to " << b;
      if (want < 0.0f) {
        ++unreachable;
        continue;
      }
      ++compared;
      EXPECT_EQ(cells.front(), a);
      EXPECT_EQ(cells.back(), b);
      EXPECT_NEAR(walkCells(grid, cells), got, 1e-3f);
    }
  }
  EXPECT_GT(compared, 400);
  EXPECT_GT(unreachable, 5);
}

// Every leg of a planned path must be walkable in a straight line.
void expectWalkable(const vt::PathGrid& grid, const std::vector<vt::Vec2>& path) {
  for (size_t i = 1; i < path.size(); ++i) {
    EXPECT_TRUE(grid.lineOfSight(path[i - 1], path[i]))
        << "leg " << i << " (" << path[i - 1].x << "," << path[i - 1].y << ")->(" << path[i].x
        << "," << path[i].y << ")";
  }
}

TEST(GridPathFinder, PlansAroundAWallAndSmoothsTheCorners) {
  vt::PathGrid grid = gridFromText({
      "..........",
      "..........",
      "....#.....",
      "....#.....",
      "....#.....",
      "....#.....",
      "....#.....",
      "..........",
  });
  vt::GridPathFinder finder;
  std::vector<vt::Vec2> path;
  auto r = finder.plan(grid, centre(1, 2), centre(8, 2), path);
  ASSERT_TRUE(r.found);
  EXPECT_FALSE(r.straight);
  EXPECT_FALSE(r.moved);
  EXPECT_EQ(path.front(), centre(1, 2));
  EXPECT_EQ(path.back(), centre(8, 2));
  expectWalkable(grid, path);
  // Round the wall's lower end, and shorter than the grid path it was pulled from.
  float lowest = 10.0f, length = 0.0f;
  for (size_t i = 0; i < path.size(); ++i) {
    lowest = std::min(lowest, path[i].y);
    if (i > 0) length += (path[i] - path[i - 1]).length();
  }
  EXPECT_LT(lowest, 1.0f);
  std::vector<int> cells;
  float gridLength =
      finder.search(grid, grid.cellOf(centre(1, 2)), grid.cellOf(centre(8, 2)), cells);
  EXPECT_LT(length, gridLength - 0.2f);
  EXPECT_LE(path.size(), 4u);
}

TEST(GridPathFinder, StraightLineNeedsNoSearch) {
  vt::PathGrid grid = gridFromText({"......", "......", "......"});
  vt::GridPathFinder finder;
  std::vector<vt::Vec2> path;
  auto r = finder.plan(grid, {0.2f, 0.3f}, {5.7f, 2.6f}, path);
  EXPECT_TRUE(r.straight);
  EXPECT_EQ(path, (std::vector<vt::Vec2>{{0.2f, 0.3f}, {5.7f, 2.6f}}));
}

TEST(GridPathFinder, BlockedAndUnreachableDestinationsMoveToTheNearestReachableCell) {
  vt::PathGrid grid = gridFromText({
      "........",
      "..####..",
      "..#..#..",  // the pocket (3..4, 5) is walled in
      "..####..",
      "........",
      "......##",
      "......##",
  });
  vt::GridPathFinder finder;
  std::vector<vt::Vec2> path;
  struct Case {
    const char* name;
    vt::Vec2 to;
    vt::Vec2 expectedEnd;
  };
  const Case cases[] = {
      // Inside the wall block at the lower right: the nearest free cell is (5, 1).
      {"blocked", {7.5f, 0.5f}, {5.95f, 0.5f}},
      // In the walled-in pocket: walkable but unreachable; the nearest reachable cells are
      // just outside the ring.
      {"unreachable", centre(3, 4), {3.5f, 2.95f}},
      // Outside the grid entirely: clamped into it first.
      {"outside", {-5.0f, 3.5f}, {0.05f, 3.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = finder.plan(grid, centre(0, 0), c.to, path);
    ASSERT_TRUE(r.found);
    EXPECT_TRUE(r.moved);
    EXPECT_NEAR(path.back().x, c.expectedEnd.x, 1e-4f);
    EXPECT_NEAR(path.back().y, c.expectedEnd.y, 1e-4f);
    expectWalkable(grid, path);
  }
}

TEST(GridPathFinder, StartInsideAnObstacleLeavesItFirst) {
  vt::PathGrid grid = gridFromText({
      "........",
      "........",
      "..###...",
      "..###...",
      "........",
  });
  vt::GridPathFinder finder;
  std::vector<vt::Vec2> path;
  auto r = finder.plan(grid, {3.5f, 1.6f}, centre(7, 4), path);
  ASSERT_TRUE(r.found);
  ASSERT_GE(path.size(), 3u);
  EXPECT_EQ(path[0], (vt::Vec2{3.5f, 1.6f}));
  EXPECT_FALSE(grid.walkableAt(path[0]));
  EXPECT_TRUE(grid.walkableAt(path[1]));  // out of the block at the nearest free cell
  std::vector<vt::Vec2> rest(path.begin() + 1, path.end());
  expectWalkable(grid, rest);
}

TEST(GridPathFinder, LineOfSightRefusesToCutCorners) {
  vt::PathGrid grid = gridFromText({
      "...",
      ".#.",
      "...",
  });
  EXPECT_FALSE(grid.lineOfSight(centre(0, 0), centre(2, 2)));  // through the blocked centre
  EXPECT_FALSE(grid.lineOfSight(centre(0, 1), centre(1, 2)));  // past its corner
  EXPECT_TRUE(grid.lineOfSight(centre(0, 0), centre(0, 2)));
  EXPECT_TRUE(grid.lineOfSight(centre(0, 2), centre(2, 2)));
  EXPECT_FALSE(grid.lineOfSight(centre(0, 0), {-1.0f, 0.5f}));  // leaves the grid
}

TEST(GridPathFinder, RegionsFollowFourConnectedness) {
  vt::PathGrid grid = gridFromText({
      ".#",
      "#.",
  });
  // Touching only at a corner: a diagonal step there would cut it, so they are apart.
  EXPECT_NE(grid.region(1), grid.region(2));
  EXPECT_GE(grid.region(1), 0);
  EXPECT_EQ(grid.region(0), -1);
}

}  // namespace
