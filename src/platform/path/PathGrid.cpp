/*
 * Stores a walkable mask over a rectangle of square cells and answers the spatial questions of
 * path planning. Both main constructors fill the mask and then call prepare(), which derives the
 * region labels and the jump table from it; these hold only as long as the mask stays unchanged.
 * World points become cells by subtracting min_ and dividing by the cell size, and cells are
 * numbered row by row from the minimum corner.
 */
#include "platform/path/PathGrid.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace vt {

PathGrid::PathGrid()
    : PathGrid({-kDefaultHalfSize, -kDefaultHalfSize}, {kDefaultHalfSize, kDefaultHalfSize},
               kDefaultCell, [](Vec2) { return true; }) {}

PathGrid::PathGrid(Vec2 min, Vec2 max, float cellSize, const std::function<bool(Vec2)>& walkable)
    : min_(min), cellSize_(cellSize) {
  assert(cellSize > 0.0f && max.x > min.x && max.y > min.y && "bad path grid bounds");
  // The small tolerance absorbs rounding: a quotient of 4.00005 gives 4 columns, where a plain
  // ceil would add a fifth.
  width_ = std::max(1, static_cast<int>(std::ceil((max.x - min.x) / cellSize - 1e-4f)));
  height_ = std::max(1, static_cast<int>(std::ceil((max.y - min.y) / cellSize - 1e-4f)));
  mask_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_));
  for (int i = 0; i < cellCount(); ++i)
    mask_[static_cast<size_t>(i)] = walkable(cellCenter(i)) ? 1 : 0;
  prepare();
}

PathGrid::PathGrid(Vec2 min, float cellSize, int width, int height, std::vector<uint8_t> mask)
    : min_(min), cellSize_(cellSize), width_(width), height_(height), mask_(std::move(mask)) {
  assert(cellSize > 0.0f && width > 0 && height > 0 && "bad path grid size");
  assert(mask_.size() == static_cast<size_t>(width) * static_cast<size_t>(height) &&
         "mask size does not match the grid");
  prepare();
}

// Labels connected walkable cells by flood fill, from 0 upward, with -1 left on blocked cells.
// Four neighbours are enough although paths may go diagonally: a diagonal step needs both side
// cells free, so its ends are also joined by straight steps.
void PathGrid::prepare() {
  region_.assign(mask_.size(), -1);
  std::vector<int32_t> queue;
  queue.reserve(mask_.size());
  int next = 0;
  for (int start = 0; start < cellCount(); ++start) {
    if (!walkable(start) || region_[static_cast<size_t>(start)] >= 0) continue;
    queue.clear();
    queue.push_back(start);
    region_[static_cast<size_t>(start)] = next;
    for (size_t head = 0; head < queue.size(); ++head) {
      int c = queue[head];
      int x = c % width_;
      int y = c / width_;
      const int around[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
      for (const auto& step : around) {
        int nx = x + step[0];
        int ny = y + step[1];
        if (!walkable(nx, ny)) continue;
        int n = ny * width_ + nx;
        if (region_[static_cast<size_t>(n)] >= 0) continue;
        // Labelled when queued, not when taken out, so no cell enters the queue twice and the
        // reserved size suffices.
        region_[static_cast<size_t>(n)] = next;
        queue.push_back(n);
      }
    }
    ++next;
  }
  jumps_.build(width_, height_, mask_);
}

// Clamps points outside the grid to the nearest border cell, so the index is always valid; the
// negated test also sends NaN to 0. walkableAt() differs in that it rejects points outside.
int PathGrid::cellOf(Vec2 p) const {
  auto clampCell = [](float f, int count) {
    if (!(f > 0.0f)) return 0;
    if (f >= static_cast<float>(count - 1)) return count - 1;
    return static_cast<int>(f);
  };
  int x = clampCell(std::floor((p.x - min_.x) / cellSize_), width_);
  int y = clampCell(std::floor((p.y - min_.y) / cellSize_), height_);
  return y * width_ + x;
}

bool PathGrid::walkableAt(Vec2 p) const {
  float fx = (p.x - min_.x) / cellSize_;
  float fy = (p.y - min_.y) / cellSize_;
  if (!(fx >= 0.0f && fy >= 0.0f && fx < static_cast<float>(width_) &&
        fy < static_cast<float>(height_))) {
    return false;
  }
  return walkable(static_cast<int>(fx), static_cast<int>(fy));
}

// Searches square rings outward and returns the closest fitting cell by centre distance, or -1 if
// there is none. A negative `wanted` accepts any region. The first hit need not be the closest: a
// corner of ring 3 has squared distance 18, so ring 4 is still searched and a cell straight ahead
// wins with 16.
int PathGrid::nearestWalkable(int index, int wanted) const {
  auto fits = [&](int x, int y) {
    if (!walkable(x, y)) return false;
    return wanted < 0 || region_[static_cast<size_t>(y * width_ + x)] == wanted;
  };
  int cx = index % width_;
  int cy = index / width_;
  if (fits(cx, cy)) return index;
  int best = -1;
  long bestDistance = std::numeric_limits<long>::max();
  int limit = std::max(width_, height_);
  // Every cell of ring r is at least r away, so stop once r * r passes the best found.
  for (int r = 1; r <= limit && static_cast<long>(r) * r <= bestDistance; ++r) {
    for (int y = cy - r; y <= cy + r; ++y) {
      if (y < 0 || y >= height_) continue;
      bool edgeRow = y == cy - r || y == cy + r;
      // Between the top and bottom rows only the two side columns belong to the ring, so the step
      // jumps from one to the other.
      int stepX = edgeRow ? 1 : 2 * r;
      for (int x = cx - r; x <= cx + r; x += stepX) {
        if (!fits(x, y)) continue;
        long d = static_cast<long>(x - cx) * (x - cx) + static_cast<long>(y - cy) * (y - cy);
        int candidate = y * width_ + x;
        // Ties go to the lower index, which makes the result independent of the scan order.
        if (d < bestDistance || (d == bestDistance && candidate < best)) {
          bestDistance = d;
          best = candidate;
        }
      }
    }
  }
  return best;
}

// Walks the cells that the segment crosses, border by border, and stops at the first blocked one.
// nextX and nextY are the fractions of the segment at which it meets the next column or row
// border: from x = 0.5 to 2.5 in cell units, deltaX is 0.5 and nextX starts at 0.25.
bool PathGrid::lineOfSight(Vec2 a, Vec2 b, int* work) const {
  float fx = (a.x - min_.x) / cellSize_;
  float fy = (a.y - min_.y) / cellSize_;
  float tx = (b.x - min_.x) / cellSize_;
  float ty = (b.y - min_.y) / cellSize_;
  int x = static_cast<int>(std::floor(fx));
  int y = static_cast<int>(std::floor(fy));
  int endX = static_cast<int>(std::floor(tx));
  int endY = static_cast<int>(std::floor(ty));
  if (!walkable(x, y) || !walkable(endX, endY)) return false;
  float dx = tx - fx;
  float dy = ty - fy;
  int stepX = dx > 0.0f ? 1 : -1;
  int stepY = dy > 0.0f ? 1 : -1;
  constexpr float kFar = std::numeric_limits<float>::infinity();
  float deltaX = dx != 0.0f ? std::abs(1.0f / dx) : kFar;
  float deltaY = dy != 0.0f ? std::abs(1.0f / dy) : kFar;
  float nextX = dx != 0.0f ? (dx > 0.0f ? (static_cast<float>(x) + 1.0f - fx)
                                        : (fx - static_cast<float>(x))) *
                                 deltaX
                           : kFar;
  float nextY = dy != 0.0f ? (dy > 0.0f ? (static_cast<float>(y) + 1.0f - fy)
                                        : (fy - static_cast<float>(y))) *
                                 deltaY
                           : kFar;
  // The number of borders to cross is fixed beforehand, so the loop ends whatever the rounding
  // does to the fractions.
  int remaining = std::abs(endX - x) + std::abs(endY - y);
  int visited = 1;
  bool clear = true;
  while (remaining > 0) {
    ++visited;
    float gap = nextX - nextY;
    if (remaining >= 2 && std::abs(gap) < 1e-5f && x != endX && y != endY) {
      // Through a corner: both side cells must be free.
      if (!walkable(x + stepX, y) || !walkable(x, y + stepY)) {
        clear = false;
        break;
      }
      x += stepX;
      y += stepY;
      nextX += deltaX;
      nextY += deltaY;
      remaining -= 2;
    } else if ((gap < 0.0f && x != endX) || y == endY) {
      x += stepX;
      nextX += deltaX;
      --remaining;
    } else {
      y += stepY;
      nextY += deltaY;
      --remaining;
    }
    if (!walkable(x, y)) {
      clear = false;
      break;
    }
  }
  // Added to the caller's total, not assigned, so several checks can share one counter.
  if (work) *work += visited;
  return clear;
}

}  // namespace vt
