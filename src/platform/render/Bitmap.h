#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/Color.h"

namespace vt {

/// A CPU picture of straight-alpha RGBA bytes (r, g, b, a per pixel), rows top to bottom.
/// Sprite atlas pages, rasterised text and the fog layer are bitmaps; the draw device uploads
/// them as textures and uploads again when `version` changes.
class Bitmap {
 public:
  Bitmap() = default;
  /// A transparent picture of `width` x `height` pixels.
  Bitmap(int width, int height);

  /// Size in pixels; empty when either side is 0.
  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  /// The bytes, 4 per pixel, `width * 4` per row.
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  std::vector<uint8_t>& pixels() { return pixels_; }
  /// Increases on every change made through this class (call touch() after writing pixels()).
  uint32_t version() const { return version_; }
  void touch() { ++version_; }

  /// The 4 bytes of a pixel; no bounds check beyond an assert.
  uint8_t* at(int x, int y);
  const uint8_t* at(int x, int y) const;
  /// The pixel as a colour.
  Color color(int x, int y) const;
  /// Sets a pixel (bounds-checked: outside does nothing).
  void set(int x, int y, const Color& c);
  /// Composites `c` over the pixel with `coverage` (0..1) of its alpha (bounds-checked).
  void blend(int x, int y, const Color& c, float coverage);
  /// Fills every pixel.
  void fill(const Color& c);
  /// Copies `source` with its top-left at (x, y), clipped to this bitmap.
  void copyFrom(const Bitmap& source, int x, int y);
  /// Gives fully transparent pixels next to visible ones the colour of their neighbours (alpha
  /// stays 0), so filtered scaling shows no dark fringe. Repeats `passes` times.
  void bleedEdges(int passes);

 private:
  int width_ = 0;
  int height_ = 0;
  uint32_t version_ = 1;
  std::vector<uint8_t> pixels_;
};

}  // namespace vt
