#include "platform/render/AtlasPage.h"

#include <cassert>

namespace vt {

int AtlasPage::addRegion(int x, int y, int width, int height, Painting painting) {
  regions_.push_back({x, y, width, height, std::move(painting)});
  ++waiting_;
  return static_cast<int>(regions_.size()) - 1;
}

void AtlasPage::paint(size_t index) const {
  if (!regions_[index].painting) return;
  // Taken out first: a painting may read other sprites, this page's included, and may add
  // regions (which moves the list).
  Painting painting = std::move(regions_[index].painting);
  regions_[index].painting = nullptr;
  --waiting_;
  if (bitmap_.empty()) bitmap_ = Bitmap(width_, height_);
  Bitmap picture(regions_[index].width, regions_[index].height);
  painting(picture);
  const Region& r = regions_[index];
  bitmap_.copyFrom(picture, r.x, r.y);
}

const Bitmap& AtlasPage::bitmap() const {
  // Index by index: a painting may add regions.
  for (size_t i = 0; waiting_ > 0 && i < regions_.size(); ++i) paint(i);
  if (bitmap_.empty()) bitmap_ = Bitmap(width_, height_);
  return bitmap_;
}

const Bitmap& AtlasPage::withRegion(int index) const {
  if (index < 0) return bitmap();
  assert(static_cast<size_t>(index) < regions_.size());
  paint(static_cast<size_t>(index));
  return bitmap_;
}

std::shared_ptr<const Bitmap> AtlasPage::texture() const {
  const Bitmap& painted = bitmap();
  return std::shared_ptr<const Bitmap>(shared_from_this(), &painted);
}

}  // namespace vt
