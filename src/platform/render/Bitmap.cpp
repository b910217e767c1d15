/*
 * Keeps the picture in one flat byte vector, four bytes per pixel and row after row, and edits it
 * in place. The colour-based calls skip pixels outside the picture, while at() only asserts and
 * hands out a raw pointer. Edits that go through raise version_, but writing through at() or
 * pixels() does not, so such writers must call touch() themselves.
 */
#include "platform/render/Bitmap.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace vt {

// Negative sides become 0. The sides are widened to size_t before multiplying, so a large picture
// does not overflow int, and pixels_ relies on width_ and height_ being declared before it.
Bitmap::Bitmap(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0) {}

// In a picture 10 pixels wide, (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
uint8_t* Bitmap::at(int x, int y) {
  assert(x >= 0 && y >= 0 && x < width_ && y < height_ && "pixel outside the bitmap");
  return &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
}

const uint8_t* Bitmap::at(int x, int y) const {
  assert(x >= 0 && y >= 0 && x < width_ && y < height_ && "pixel outside the bitmap");
  return &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
}

Color Bitmap::color(int x, int y) const {
  const uint8_t* p = at(x, y);
  return Color::bytes(p[0], p[1], p[2], p[3]);
}

void Bitmap::set(int x, int y, const Color& c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint8_t* p = at(x, y);
  p[0] = Color::toByte(c.r);
  p[1] = Color::toByte(c.g);
  p[2] = Color::toByte(c.b);
  p[3] = Color::toByte(c.a);
  ++version_;
}

void Bitmap::blend(int x, int y, const Color& c, float coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  float sa = std::clamp(c.a * coverage, 0.0f, 1.0f);
  // Besides saving work, this keeps outA above zero, so mix() never divides by zero.
  if (sa <= 0.0f) return;
  uint8_t* p = at(x, y);
  float da = p[3] / 255.0f;
  float outA = sa + da * (1.0f - sa);
  // Straight alpha needs each colour weighted by its own alpha. Over a fully transparent pixel the
  // result is exactly `src`, and opaque white at coverage 0.5 over opaque black gives 0.5, stored
  // as 128.
  auto mix = [&](float src, uint8_t dst) {
    float d = dst / 255.0f;
    return (src * sa + d * da * (1.0f - sa)) / outA;
  };
  p[0] = Color::toByte(mix(c.r, p[0]));
  p[1] = Color::toByte(mix(c.g, p[1]));
  p[2] = Color::toByte(mix(c.b, p[2]));
  p[3] = Color::toByte(outA);
  ++version_;
}

void Bitmap::fill(const Color& c) {
  uint8_t bytes[4] = {Color::toByte(c.r), Color::toByte(c.g), Color::toByte(c.b),
                      Color::toByte(c.a)};
  for (size_t i = 0; i < pixels_.size(); i += 4) std::memcpy(&pixels_[i], bytes, 4);
  ++version_;
}

void Bitmap::copyFrom(const Bitmap& source, int x, int y) {
  int x0 = std::max(0, x);
  // With x = -3 the copy starts at target column 0 and source column 3.
  int x1 = std::min(width_, x + source.width());
  // Must come before the loop: a negative width cast to size_t would become a huge byte count.
  if (x1 <= x0) return;
  for (int row = std::max(0, y); row < std::min(height_, y + source.height()); ++row) {
    std::memcpy(at(x0, row), source.at(x0 - x, row - y), static_cast<size_t>(x1 - x0) * 4);
  }
  ++version_;
}

void Bitmap::bleedEdges(int passes) {
  std::vector<uint8_t> next;
  for (int pass = 0; pass < passes; ++pass) {
    // Each pass reads pixels_ and writes `next`, so colour spreads one pixel per pass whatever the
    // scan order.
    next = pixels_;
    bool changed = false;
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        if (at(x, y)[3] != 0) continue;
        int sum[3] = {0, 0, 0};
        int count = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            int nx = x + dx;
            int ny = y + dy;
            if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
            const uint8_t* n = at(nx, ny);
            // A neighbour counts when visible or already bled (non-black colour).
            if (n[3] == 0 && n[0] == 0 && n[1] == 0 && n[2] == 0) continue;
            for (int k = 0; k < 3; ++k) sum[k] += n[k];
            ++count;
          }
        }
        if (count == 0) continue;
        uint8_t* out = &next[(static_cast<size_t>(y) * width_ + x) * 4];
        // Whole-number average: reds of 200 and 101 give 150. Alpha is left alone, so the pixel
        // stays invisible.
        for (int k = 0; k < 3; ++k) out[k] = static_cast<uint8_t>(sum[k] / count);
        changed = true;
      }
    }
    pixels_.swap(next);
    // Further passes would find nothing either, since no transparent pixel had a coloured
    // neighbour.
    if (!changed) break;
  }
  ++version_;
}

}  // namespace vt
