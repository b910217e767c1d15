#pragma once

#include <string>
#include <vector>

#include "platform/path/PathGrid.h"

// A grid drawn as text, top row first: '#' blocked, anything else walkable. Cells are 1 unit,
// the bottom-left corner at (0, 0), so cell (x, y) has its centre at (x + 0.5, y + 0.5).
inline vt::PathGrid gridFromText(const std::vector<std::string>& rows) {
  int height = static_cast<int>(rows.size());
  int width = static_cast<int>(rows.front().size());
  std::vector<uint8_t> mask(static_cast<size_t>(width * height));
  for (int row = 0; row < height; ++row) {
    int y = height - 1 - row;
    for (int x = 0; x < width; ++x) {
      mask[static_cast<size_t>(y * width + x)] =
          rows[static_cast<size_t>(row)][static_cast<size_t>(x)] == '#' ? 0 : 1;
    }
  }
  return vt::PathGrid({0.0f, 0.0f}, 1.0f, width, height, std::move(mask));
}

inline vt::Vec2 centre(int x, int y) {
  return {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
}
