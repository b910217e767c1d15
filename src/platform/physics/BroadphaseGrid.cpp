/*
 * Stores each box as copies in the cells it touches, in a fine or coarse level chosen by its size.
 * Configuring comes first, as it sizes the cells and forgets earlier boxes. Removal walks the cell
 * range that placing recorded.
 */
#include "platform/physics/BroadphaseGrid.h"

#include <cassert>

namespace vt {

void BroadphaseGrid::Level::configure(Vec2 min, Vec2 extent, float size) {
  origin = min;
  cellSize = size;
  inverse = 1.0f / size;
  width = std::max(1, static_cast<int32_t>(std::ceil(extent.x * inverse)));
  height = std::max(1, static_cast<int32_t>(std::ceil(extent.y * inverse)));
  // Entries hold their cell range as int16_t, so a higher index would not fit.
  assert(width <= 32767 && height <= 32767 && "physics grid too fine");
  cells.assign(static_cast<size_t>(width) * static_cast<size_t>(height), {});
}

void BroadphaseGrid::Level::insert(const Entry& e) {
  for (int32_t y = e.y0; y <= e.y1; ++y) {
    for (int32_t x = e.x0; x <= e.x1; ++x) cells[static_cast<size_t>(y * width + x)].push_back(e);
  }
}

void BroadphaseGrid::Level::erase(const Entry& e) {
  for (int32_t y = e.y0; y <= e.y1; ++y) {
    for (int32_t x = e.x0; x <= e.x1; ++x) {
      auto& cell = cells[static_cast<size_t>(y * width + x)];
      for (size_t k = 0; k < cell.size(); ++k) {
        if (cell[k].id == e.id) {
          // The last entry fills the gap, so order within a cell is not kept; an id is in a cell
          // at most once.
          cell[k] = cell.back();
          cell.pop_back();
          break;
        }
      }
    }
  }
}

void BroadphaseGrid::configure(Vec2 min, Vec2 max, float cellSize) {
  assert(cellSize > 0.0f && max.x > min.x && max.y > min.y && "bad physics grid");
  min_ = min;
  fine_.configure(min, max - min, cellSize);
  coarse_.configure(min, max - min, cellSize * 4.0f);
  placed_.clear();
}

void BroadphaseGrid::place(int32_t id, const Bounds2D& box, int32_t group) {
  assert(fine_.width > 0 && "configure the physics grid first");
  if (static_cast<size_t>(id) >= placed_.size()) placed_.resize(static_cast<size_t>(id) + 1);
  // Must run before `large` and the entry are overwritten: they tell which level and cells hold
  // the old copies.
  remove(id);
  Placed& p = placed_[static_cast<size_t>(id)];
  Vec2 size = box.size();
  // With fine cells of 0.5, a 0.6 x 0.2 box goes to the coarse level, whose cells are 2 wide.
  p.large = size.x > fine_.cellSize || size.y > fine_.cellSize;
  p.entry = {box.min.x, box.min.y, box.max.x, box.max.y, group, id, 0, 0, 0, 0};
  Level& level = p.large ? coarse_ : fine_;
  level.range(p.entry);
  level.insert(p.entry);
  p.present = true;
}

void BroadphaseGrid::remove(int32_t id) {
  if (static_cast<size_t>(id) >= placed_.size()) return;
  Placed& p = placed_[static_cast<size_t>(id)];
  if (!p.present) return;
  (p.large ? coarse_ : fine_).erase(p.entry);
  p.present = false;
}

}  // namespace vt
