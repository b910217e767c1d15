/*
 * Packs pictures onto pages in horizontal shelves and registers a sprite for each. Both add() and
 * paint() wrap their source in a deferred painting and pass it to addPainting(), which gets a spot
 * from place(), adds the region to that page and stores the sprite in the engine's resources.
 * Space is never given back: replacing a path takes a new region. The constructor already adds
 * sprites, so the current engine's resources must be usable by then.
 */
#include "platform/render/SpriteAtlas.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/InterfaceSprites.h"

namespace vt {

SpriteAtlas::SpriteAtlas() : EngineSystem({FramePhase::None, 0}) {
  Bitmap white(8, 8);
  white.fill(Color::white());
  // Sampled only at its centre, so its edges never blend with neighbours.
  white_ = add(kWhite, white, 100.0f);
  InterfaceSprites::addTo(*this);
}

// Tries an existing shelf, then a new shelf on a shared page, then a new page. The returned corner
// lies inside the padding.
void SpriteAtlas::place(int width, int height, int& page, int& x, int& y) {
  int w = width + 2 * kPadding;
  int h = height + 2 * kPadding;
  // The largest side that still shares a page is 2044, since 2044 + 4 = 2048.
  if (w > kPageSize || h > kPageSize) {
    // Too big for a shared page: give it a page of its own.
    pages_.push_back(std::make_shared<AtlasPage>(w, h));
    // pageBottoms_ runs parallel to pages_, so every new page needs an entry here.
    pageBottoms_.push_back(h);
    page = static_cast<int>(pages_.size()) - 1;
    x = kPadding;
    y = kPadding;
    return;
  }
  for (Shelf& shelf : shelves_) {
    // The first shelf that fits is taken, and its height stays fixed because another shelf may lie
    // right below. Two 100 pixel wide pictures on a fresh shelf get x = 2 and x = 106.
    if (h <= shelf.height && shelf.x + w <= kPageSize) {
      page = shelf.page;
      x = shelf.x + kPadding;
      y = shelf.y + kPadding;
      shelf.x += w;
      return;
    }
  }
  for (size_t p = 0; p < pages_.size(); ++p) {
    // The width test skips most oversized pages; one exactly kPageSize wide is taller than that,
    // so its bottom leaves no room.
    if (pages_[p]->width() == kPageSize && pageBottoms_[p] + h <= kPageSize) {
      // The shelf starts with x at w because this picture takes its first place, and it must read
      // the page bottom before that is raised.
      shelves_.push_back({static_cast<int>(p), pageBottoms_[p], h, w});
      pageBottoms_[p] += h;
      page = static_cast<int>(p);
      x = kPadding;
      y = shelves_.back().y + kPadding;
      return;
    }
  }
  pages_.push_back(std::make_shared<AtlasPage>(kPageSize, kPageSize));
  pageBottoms_.push_back(h);
  page = static_cast<int>(pages_.size()) - 1;
  shelves_.push_back({page, 0, h, w});
  x = kPadding;
  y = kPadding;
}

const Sprite& SpriteAtlas::addPainting(std::string_view path, int width, int height,
                                       float pixelsPerUnit, Vec2 pivot, SpriteBorder border,
                                       AtlasPage::Painting painting) {
  int page = 0;
  int x = 0;
  int y = 0;
  place(width, height, page, x, y);
  Sprite sprite;
  sprite.page = pages_[page];
  sprite.region = pages_[page]->addRegion(x, y, width, height,
                                          [painting = std::move(painting)](Bitmap& picture) {
                                            painting(picture);
                                            picture.bleedEdges(kPadding);
                                          });
  sprite.x = x;
  sprite.y = y;
  sprite.width = width;
  sprite.height = height;
  sprite.pivot = pivot;
  // Sizes are divided by this value, so zero or a negative one falls back to 100.
  sprite.pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
  sprite.border = border;
  ResourceRegistry& resources = Engine::current().resources();
  resources.add<Sprite>(path, sprite);
  // Returns the registered sprite, since the local one dies with this call.
  return *resources.find<Sprite>(path);
}

const Sprite& SpriteAtlas::add(std::string_view path, const Bitmap& bitmap, float pixelsPerUnit,
                               Vec2 pivot, SpriteBorder border) {
  // The painting may run after the caller's bitmap has changed or gone, so it needs its own
  // pixels; the shared pointer lets copies of the painting share them.
  auto copy = std::make_shared<const Bitmap>(bitmap);
  return addPainting(path, bitmap.width(), bitmap.height(), pixelsPerUnit, pivot, border,
                     [copy](Bitmap& picture) { picture = *copy; });
}

const Sprite& SpriteAtlas::paint(std::string_view path, int width, int height, float pixelsPerUnit,
                                 std::function<void(Painter&)> paint, Vec2 pivot,
                                 SpriteBorder border) {
  return addPainting(path, width, height, pixelsPerUnit, pivot, border,
                     [paint = std::move(paint)](Bitmap& picture) {
                       // Painter keeps a reference to its bitmap, so it is made only when the
                       // picture exists.
                       Painter painter(picture);
                       paint(painter);
                     });
}

size_t SpriteAtlas::regionCount() const {
  size_t n = 0;
  for (const auto& page : pages_) n += page->regionCount();
  return n;
}

size_t SpriteAtlas::waitingCount() const {
  size_t n = 0;
  for (const auto& page : pages_) n += page->waitingCount();
  return n;
}

const Sprite* SpriteAtlas::find(std::string_view path) const {
  return Engine::current().resources().find<Sprite>(path);
}

}  // namespace vt
