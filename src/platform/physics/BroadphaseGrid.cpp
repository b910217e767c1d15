#include "platform/physics/BroadphaseGrid.h"

#include <cassert>

namespace vt {

void BroadphaseGrid::configure(Vec2 min, Vec2 max, float cellSize) {
  assert(cellSize > 0.0f && max.x > min.x && max.y > min.y && "bad physics grid");
  min_ = min;
  cellSize_ = cellSize;
  inverse_ = 1.0f / cellSize;
  width_ = std::max(1, static_cast<int32_t>(std::ceil((max.x - min.x) * inverse_)));
  height_ = std::max(1, static_cast<int32_t>(std::ceil((max.y - min.y) * inverse_)));
  size_t cells = static_cast<size_t>(width_) * static_cast<size_t>(height_);
  start_.assign(cells, 0);
  count_.assign(cells, 0);
  touched_.clear();
}

void BroadphaseGrid::build(std::vector<Proxy>& proxies) {
  if (width_ == 0) configure({-20.0f, -40.0f}, {20.0f, 40.0f}, 0.5f);
  for (int32_t cell : touched_) count_[static_cast<size_t>(cell)] = 0;
  touched_.clear();

  size_t total = 0;
  for (Proxy& p : proxies) {
    p.x0 = cellX(p.bounds.min.x);
    p.y0 = cellY(p.bounds.min.y);
    p.x1 = cellX(p.bounds.max.x);
    p.y1 = cellY(p.bounds.max.y);
    for (int32_t y = p.y0; y <= p.y1; ++y) {
      int32_t row = y * width_;
      for (int32_t x = p.x0; x <= p.x1; ++x) {
        int32_t& c = count_[static_cast<size_t>(row + x)];
        if (c++ == 0) touched_.push_back(row + x);
      }
    }
    total += static_cast<size_t>(p.x1 - p.x0 + 1) * static_cast<size_t>(p.y1 - p.y0 + 1);
  }

  int32_t running = 0;
  for (int32_t cell : touched_) {
    start_[static_cast<size_t>(cell)] = running;
    running += count_[static_cast<size_t>(cell)];
    count_[static_cast<size_t>(cell)] = 0;  // refilled below
  }
  if (entries_.size() < total) entries_.resize(total);

  for (size_t i = 0; i < proxies.size(); ++i) {
    const Proxy& p = proxies[i];
    for (int32_t y = p.y0; y <= p.y1; ++y) {
      int32_t row = y * width_;
      for (int32_t x = p.x0; x <= p.x1; ++x) {
        size_t cell = static_cast<size_t>(row + x);
        entries_[static_cast<size_t>(start_[cell] + count_[cell]++)] = static_cast<int32_t>(i);
      }
    }
  }
}

}  // namespace vt
