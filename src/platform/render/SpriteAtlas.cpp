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

void SpriteAtlas::place(int width, int height, int& page, int& x, int& y) {
  int w = width + 2 * kPadding;
  int h = height + 2 * kPadding;
  if (w > kPageSize || h > kPageSize) {
    // Too big for a shared page: give it a page of its own.
    pages_.push_back(std::make_shared<Bitmap>(w, h));
    pageBottoms_.push_back(h);
    page = static_cast<int>(pages_.size()) - 1;
    x = kPadding;
    y = kPadding;
    return;
  }
  for (Shelf& shelf : shelves_) {
    if (h <= shelf.height && shelf.x + w <= kPageSize) {
      page = shelf.page;
      x = shelf.x + kPadding;
      y = shelf.y + kPadding;
      shelf.x += w;
      return;
    }
  }
  for (size_t p = 0; p < pages_.size(); ++p) {
    if (pages_[p]->width() == kPageSize && pageBottoms_[p] + h <= kPageSize) {
      shelves_.push_back({static_cast<int>(p), pageBottoms_[p], h, w});
      pageBottoms_[p] += h;
      page = static_cast<int>(p);
      x = kPadding;
      y = shelves_.back().y + kPadding;
      return;
    }
  }
  pages_.push_back(std::make_shared<Bitmap>(kPageSize, kPageSize));
  pageBottoms_.push_back(h);
  page = static_cast<int>(pages_.size()) - 1;
  shelves_.push_back({page, 0, h, w});
  x = kPadding;
  y = kPadding;
}

const Sprite& SpriteAtlas::add(std::string_view path, const Bitmap& bitmap, float pixelsPerUnit,
                               Vec2 pivot, SpriteBorder border) {
  int page = 0;
  int x = 0;
  int y = 0;
  place(bitmap.width(), bitmap.height(), page, x, y);
  Bitmap padded = bitmap;
  padded.bleedEdges(kPadding);
  pages_[page]->copyFrom(padded, x, y);
  Sprite sprite;
  sprite.page = pages_[page];
  sprite.x = x;
  sprite.y = y;
  sprite.width = bitmap.width();
  sprite.height = bitmap.height();
  sprite.pivot = pivot;
  sprite.pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
  sprite.border = border;
  ResourceRegistry& resources = Engine::current().resources();
  resources.add<Sprite>(path, sprite);
  return *resources.find<Sprite>(path);
}

const Sprite& SpriteAtlas::paint(std::string_view path, int width, int height, float pixelsPerUnit,
                                 const std::function<void(Painter&)>& paint, Vec2 pivot,
                                 SpriteBorder border) {
  Bitmap bitmap(width, height);
  Painter painter(bitmap);
  paint(painter);
  return add(path, bitmap, pixelsPerUnit, pivot, border);
}

const Sprite* SpriteAtlas::find(std::string_view path) const {
  return Engine::current().resources().find<Sprite>(path);
}

}  // namespace vt
