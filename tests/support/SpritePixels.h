#pragma once

// Pixel comparisons of painted sprites, for the tests of the procedural art.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/render/Sprite.h"

// The sprite's pixels, row by row.
inline std::vector<uint8_t> pixels(const vt::Sprite& sprite) {
  std::vector<uint8_t> out;
  const std::vector<uint8_t>& page = sprite.page->pixels();
  for (int y = sprite.y; y < sprite.y + sprite.height; ++y) {
    size_t row = (static_cast<size_t>(y) * sprite.page->width() + sprite.x) * 4;
    out.insert(out.end(), page.begin() + row, page.begin() + row + sprite.width * 4);
  }
  return out;
}

// Covered pixels (alpha above half) that differ clearly between two pictures of one size.
inline int differing(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  int n = 0;
  for (size_t i = 0; i + 3 < a.size(); i += 4) {
    bool covered = a[i + 3] > 128 || b[i + 3] > 128;
    int d = std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]) +
            std::abs(a[i + 3] - b[i + 3]);
    n += covered && d > 60 ? 1 : 0;
  }
  return n;
}
