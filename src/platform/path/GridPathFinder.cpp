/*
 * Plans a walking path over a grid. plan() moves blocked or unreachable end points to usable
 * cells, returns a straight line if nothing is in the way, and otherwise runs search() and removes
 * the needless corners from its result. search() is A* over precomputed jump distances, so it
 * visits turning points instead of every cell. The working arrays are members reused from call to
 * call, so one finder cannot serve two searches at once.
 */
#include "platform/path/GridPathFinder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/path/PathGrid.h"

namespace vt {
namespace {

constexpr float kDiagonal = 1.41421356f;
// Directions take the values 0 to 7, so 8 can mark the start. The high bit of the same byte marks
// a closed cell without disturbing the direction.
constexpr uint8_t kStart = 8;
constexpr uint8_t kClosed = 0x80;

// Cost of the shortest eight-way walk with no obstacles, so it does not overestimate what remains.
// From (0, 0) to (5, 2) it is 3 straight steps plus 2 diagonal ones, about 5.83.
float octile(int ax, int ay, int bx, int by) {
  int dx = std::abs(ax - bx);
  int dy = std::abs(ay - by);
  int lo = std::min(dx, dy);
  int hi = std::max(dx, dy);
  return static_cast<float>(hi - lo) + kDiagonal * static_cast<float>(lo);
}

int sign(int v) { return (v > 0) - (v < 0); }

// The point of a cell nearest to `p`, kept a little inside the cell.
Vec2 pointInCell(const PathGrid& grid, int cell, Vec2 p) {
  Vec2 c = grid.cellCenter(cell);
  // Using 0.45 instead of 0.5 keeps the point off the border, where rounding could place it in the
  // neighbouring cell.
  float half = grid.cellSize() * 0.45f;
  return {std::clamp(p.x, c.x - half, c.x + half), std::clamp(p.y, c.y - half, c.y + half)};
}

}  // namespace

// Starts a search without clearing the arrays: a cell's entries count only if its stamp equals
// current_. Arrays are rebuilt only when the number of cells changes.
void GridPathFinder::prepare(int cells) {
  if (stamp_.size() != static_cast<size_t>(cells)) {
    stamp_.assign(static_cast<size_t>(cells), 0);
    cost_.assign(static_cast<size_t>(cells), 0.0f);
    parent_.assign(static_cast<size_t>(cells), -1);
    arrival_.assign(static_cast<size_t>(cells), 0);
    current_ = 0;
  }
  // When the counter comes round to 0, stamps from long ago could match again, so they are wiped
  // and counting restarts at 1.
  if (++current_ == 0) {
    std::fill(stamp_.begin(), stamp_.end(), 0);
    current_ = 1;
  }
}

float GridPathFinder::search(const PathGrid& grid, int start, int goal, std::vector<int>& cells,
                             int* work) {
  cells.clear();
  if (!grid.walkable(start) || !grid.walkable(goal)) return -1.0f;
  // Different regions are not connected, so this spares a search that would exhaust the whole
  // region before failing.
  if (grid.region(start) != grid.region(goal)) return -1.0f;
  prepare(grid.cellCount());
  const int width = grid.width();
  const JumpPointTable& jumps = grid.jumps();
  const int gx = goal % width;
  const int gy = goal / width;

  auto greater = [](const Open& a, const Open& b) {
    // Lowest f first; among equals the deeper node, which reaches the goal sooner.
    return a.f > b.f || (a.f == b.f && a.g < b.g);
  };
  open_.clear();
  stamp_[static_cast<size_t>(start)] = current_;
  cost_[static_cast<size_t>(start)] = 0.0f;
  parent_[static_cast<size_t>(start)] = -1;
  arrival_[static_cast<size_t>(start)] = kStart;
  open_.push_back({octile(start % width, start / width, gx, gy), 0.0f, start});
  int touched = 0;

  // Records a route to `to` if it is new or cheaper. The 1e-5 margin stops rounding noise from
  // queuing the same cell again.
  auto offer = [&](int from, int to, float g, uint8_t direction) {
    size_t t = static_cast<size_t>(to);
    if (stamp_[t] != current_) {
      stamp_[t] = current_;
      cost_[t] = std::numeric_limits<float>::infinity();
      arrival_[t] = 0;
    } else if (arrival_[t] & kClosed) {
      return;
    }
    if (g >= cost_[t] - 1e-5f) return;
    cost_[t] = g;
    parent_[t] = from;
    arrival_[t] = direction;
    // An older, dearer entry for the cell stays in the heap; the main loop drops it when it comes
    // up.
    open_.push_back({g + octile(to % width, to / width, gx, gy), g, to});
    std::push_heap(open_.begin(), open_.end(), greater);
  };

  while (!open_.empty()) {
    std::pop_heap(open_.begin(), open_.end(), greater);
    Open node = open_.back();
    open_.pop_back();
    size_t n = static_cast<size_t>(node.cell);
    if ((arrival_[n] & kClosed) || node.g > cost_[n] + 1e-5f) continue;
    ++touched;
    // The search ends when the goal is taken from the heap, not when it is first offered, since a
    // cheaper route could still be waiting.
    if (node.cell == goal) break;
    uint8_t came = arrival_[n];
    arrival_[n] = came | kClosed;
    const int x = node.cell % width;
    const int y = node.cell / width;

    // Directions worth trying after arriving along `came`: straight on and the turns a jump
    // point can open (all eight from the start).
    int directions[8];
    int count = 0;
    // Even directions are straight and odd ones diagonal. Arriving straight allows turns of up to
    // two eighths, arriving diagonally only one. Adding 8 keeps the remainder positive: direction
    // 0 with turn -1 becomes 7.
    if (came == kStart) {
      for (int d = 0; d < 8; ++d) directions[count++] = d;
    } else if (came % 2 == 0) {
      for (int turn : {0, 1, -1, 2, -2}) directions[count++] = (came + turn + 8) % 8;
    } else {
      for (int turn : {0, 1, -1}) directions[count++] = (came + turn + 8) % 8;
    }

    for (int i = 0; i < count; ++i) {
      int d = directions[i];
      int sx = JumpPointTable::kStepX[static_cast<size_t>(d)];
      int sy = JumpPointTable::kStepY[static_cast<size_t>(d)];
      // A positive distance leads to a jump point. Otherwise its size is only how far the run
      // goes, and the run matters just when the goal can be met on it.
      int jump = jumps.distance(node.cell, d);
      int reach = std::abs(jump);
      int ddx = gx - x;
      int ddy = gy - y;
      if (d % 2 == 0) {
        // Straight: the goal itself when it lies on this run.
        bool onLine =
            (sx == 0 ? ddx == 0 : sign(ddx) == sx) && (sy == 0 ? ddy == 0 : sign(ddy) == sy);
        // The table knows nothing of the goal, so each run is tested for it. With the goal 3 cells
        // ahead and a distance of -4, the goal is offered at cost 3.
        int along = std::max(std::abs(ddx), std::abs(ddy));
        if (onLine && along <= reach) {
          offer(node.cell, goal, node.g + static_cast<float>(along), static_cast<uint8_t>(d));
        } else if (jump > 0) {
          offer(node.cell, (y + sy * jump) * width + x + sx * jump,
                node.g + static_cast<float>(jump), static_cast<uint8_t>(d));
        }
      } else {
        // Diagonal: stop where a straight run toward the goal begins, if it is on this run.
        bool toward = sign(ddx) == sx && sign(ddy) == sy;
        // After this many diagonal steps the goal lies in the same row or column. With offsets 5
        // and 2 the run stops after 2 steps, leaving 3 straight ones.
        int meet = std::min(std::abs(ddx), std::abs(ddy));
        if (toward && meet <= reach) {
          offer(node.cell, (y + sy * meet) * width + x + sx * meet,
                node.g + kDiagonal * static_cast<float>(meet), static_cast<uint8_t>(d));
        } else if (jump > 0) {
          offer(node.cell, (y + sy * jump) * width + x + sx * jump,
                node.g + kDiagonal * static_cast<float>(jump), static_cast<uint8_t>(d));
        }
      }
    }
  }
  if (work) *work += touched + static_cast<int>(open_.size());

  size_t g = static_cast<size_t>(goal);
  if (stamp_[g] != current_ || cost_[g] == std::numeric_limits<float>::infinity()) return -1.0f;
  // Follows the parents back to the start, whose parent is -1. The cells are turning points, so
  // neighbours in the list may lie far apart on the grid.
  for (int c = goal; c >= 0; c = parent_[static_cast<size_t>(c)]) cells.push_back(c);
  std::reverse(cells.begin(), cells.end());
  return cost_[g];
}

GridPathFinder::Result GridPathFinder::plan(const PathGrid& grid, Vec2 from, Vec2 to,
                                            std::vector<Vec2>& path) {
  Result result;
  path.clear();
  int start = grid.cellOf(from);
  if (!grid.walkable(start)) start = grid.nearestWalkable(start);
  if (start < 0) return result;
  int region = grid.region(start);
  int goal = grid.cellOf(to);
  Vec2 end = to;
  if (!grid.walkable(goal) || grid.region(goal) != region || !grid.walkableAt(to)) {
    int reachable = grid.nearestWalkable(goal, region);
    // Reports a changed target also when the cell stays the same but the exact point in it is
    // blocked.
    result.moved = reachable != goal || !grid.walkableAt(to);
    goal = reachable;
    end = pointInCell(grid, goal, to);
  }
  result.found = true;
  bool startInside = grid.walkableAt(from);

  // The shortcut needs a walkable starting point; from a blocked one the path first goes through a
  // cell centre.
  if (startInside && grid.lineOfSight(from, end, &result.work)) {
    result.straight = true;
    path.push_back(from);
    path.push_back(end);
    return result;
  }

  raw_.clear();
  raw_.push_back(from);
  if (start != goal) {
    float length = search(grid, start, goal, cells_, &result.work);
    if (length < 0.0f) {
      // Cannot happen within one region; keep the agent where it is rather than walk blind.
      result.found = false;
      return result;
    }
    for (int c : cells_) raw_.push_back(grid.cellCenter(c));
  } else {
    // Start and goal share a cell but have no direct line, so the path goes through its centre.
    raw_.push_back(grid.cellCenter(start));
  }
  raw_.push_back(end);

  // Greedy string pulling: keep a point only when the last kept one cannot see past it.
  path.push_back(raw_.front());
  size_t anchor = 0;
  // With points A, B, C, D, if A sees C then B is dropped; if A does not see D then C is kept and
  // becomes the new anchor, giving A, C, D.
  for (size_t i = 1; i + 1 < raw_.size(); ++i) {
    if (grid.lineOfSight(raw_[anchor], raw_[i + 1], &result.work)) continue;
    path.push_back(raw_[i]);
    anchor = i;
  }
  path.push_back(raw_.back());
  return result;
}

}  // namespace vt
