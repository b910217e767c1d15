#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/render/Bitmap.h"
#include "platform/render/Color.h"

namespace vt {

/// One page of the sprite atlas. A region is painted the first time its pixels are needed, so
/// a run that never draws nor looks at a sprite paints nothing: reading the whole page (to draw
/// it, or through the accessors below) paints every region still waiting, `withRegion` paints
/// one. The pixels are the same whenever they are painted.
class AtlasPage : public std::enable_shared_from_this<AtlasPage> {
 public:
  /// Draws a region's picture into a transparent bitmap of the region's size.
  using Painting = std::function<void(Bitmap&)>;

  /// An empty page of `width` x `height` pixels; no memory is taken until a region is painted.
  AtlasPage(int width, int height) : width_(width), height_(height) {}
  /// A page that is one picture painted already (a chart drawn at its element's size).
  explicit AtlasPage(Bitmap painted)
      : width_(painted.width()), height_(painted.height()), bitmap_(std::move(painted)) {}

  int width() const { return width_; }
  int height() const { return height_; }

  /// Adds a region with its top-left at (x, y) and the painting that fills it; returns its
  /// index. Nothing is painted yet.
  int addRegion(int x, int y, int width, int height, Painting painting);

  /// The page with every region painted.
  const Bitmap& bitmap() const;
  /// The page with at least region `index` painted (every region for a negative index).
  const Bitmap& withRegion(int index) const;
  /// The painted page for a draw list: it lives as long as the page does.
  std::shared_ptr<const Bitmap> texture() const;

  /// The bitmap's own accessors, every region painted.
  const std::vector<uint8_t>& pixels() const { return bitmap().pixels(); }
  const uint8_t* at(int x, int y) const { return bitmap().at(x, y); }
  Color color(int x, int y) const { return bitmap().color(x, y); }

  /// Regions on the page, and how many are still waiting to be painted.
  size_t regionCount() const { return regions_.size(); }
  size_t waitingCount() const { return waiting_; }

 private:
  struct Region {
    int x;
    int y;
    int width;
    int height;
    Painting painting;  // empty once painted
  };
  void paint(size_t index) const;

  int width_;
  int height_;
  // Painting happens behind const readers: the picture is the same whenever it is made.
  mutable Bitmap bitmap_;
  mutable std::vector<Region> regions_;
  mutable size_t waiting_ = 0;
};

}  // namespace vt
