#include "platform/physics/BroadphaseGrid.h"

#include <cassert>

namespace vt {

void BroadphaseGrid::Level::configure(Vec2 extent, float size) {
  cellSize = size;
  inverse = 1.0f / size;
  width = std::max(1, static_cast<int32_t>(std::ceil(extent.x * inverse)));
  height = std::max(1, static_cast<int32_t>(std::ceil(extent.y * inverse)));
  assert(width <= 32767 && height <= 32767 && "physics grid too fine");
  size_t cells = static_cast<size_t>(width) * static_cast<size_t>(height);
  start.assign(cells, 0);
  count.assign(cells, 0);
  touched.clear();
}

void BroadphaseGrid::configure(Vec2 min, Vec2 max, float cellSize) {
  assert(cellSize > 0.0f && max.x > min.x && max.y > min.y && "bad physics grid");
  min_ = min;
  fine_.configure(max - min, cellSize);
  coarse_.configure(max - min, cellSize * 4.0f);
}

void BroadphaseGrid::Level::fill(const std::vector<Entry>& items) {
  for (int32_t cell : touched) count[static_cast<size_t>(cell)] = 0;
  touched.clear();
  size_t total = 0;
  for (const Entry& e : items) {
    for (int32_t y = e.y0; y <= e.y1; ++y) {
      for (int32_t x = e.x0; x <= e.x1; ++x) {
        int32_t& c = count[static_cast<size_t>(y * width + x)];
        if (c++ == 0) touched.push_back(y * width + x);
      }
    }
    total += static_cast<size_t>(e.x1 - e.x0 + 1) * static_cast<size_t>(e.y1 - e.y0 + 1);
  }
  int32_t running = 0;
  for (int32_t cell : touched) {
    start[static_cast<size_t>(cell)] = running;
    running += count[static_cast<size_t>(cell)];
    count[static_cast<size_t>(cell)] = 0;  // refilled below
  }
  if (entries.size() < total) entries.resize(total);
  for (const Entry& e : items) {
    for (int32_t y = e.y0; y <= e.y1; ++y) {
      for (int32_t x = e.x0; x <= e.x1; ++x) {
        size_t cell = static_cast<size_t>(y * width + x);
        entries[static_cast<size_t>(start[cell] + count[cell]++)] = e;
      }
    }
  }
}

void BroadphaseGrid::build(const std::vector<Proxy>& proxies) {
  if (fine_.width == 0) configure({-20.0f, -40.0f}, {20.0f, 40.0f}, 0.5f);
  small_.clear();
  large_.clear();
  largeCoarse_.clear();
  float limit = fine_.cellSize;
  for (size_t i = 0; i < proxies.size(); ++i) {
    const Proxy& p = proxies[i];
    Entry e{p.bounds.min.x, p.bounds.min.y, p.bounds.max.x, p.bounds.max.y, p.group,
            0, 0, 0, 0, static_cast<int32_t>(i)};
    fine_.range(p.bounds, min_, e);
    Vec2 size = p.bounds.size();
    if (size.x <= limit && size.y <= limit) {
      small_.push_back(e);
    } else {
      large_.push_back(e);
      coarse_.range(p.bounds, min_, e);
      largeCoarse_.push_back(e);
    }
  }
  fine_.fill(small_);
  coarse_.fill(largeCoarse_);
}

}  // namespace vt
