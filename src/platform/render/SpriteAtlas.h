#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Vec.h"
#include "platform/render/AtlasPage.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Painter.h"
#include "platform/render/Sprite.h"

namespace vt {

/// The procedural sprite atlas: packs pictures into large pages and registers each as a Sprite
/// at its resource path in the engine's resources. A picture is placed at once (its sprite has
/// its page, region and size) and painted the first time its pixels are needed: when a page is
/// drawn or a sprite's pixels are read (see AtlasPage). A painting therefore runs later than the
/// call that added it and must own what it draws from. An engine service
/// (`Engine::current().service<SpriteAtlas>()`); the engine's own interface sprites ("ui/...")
/// are added when it is made.
class SpriteAtlas : public EngineSystem {
 public:
  /// Width and height of a page in pixels.
  static constexpr int kPageSize = 2048;
  /// Empty pixels kept around every region so filtering never reads a neighbour.
  static constexpr int kPadding = 2;
  /// Path of a small opaque white sprite used for solid fills.
  static constexpr const char* kWhite = "ui/white";

  /// Makes the white sprite and the engine's interface sprites.
  SpriteAtlas();

  /// Packs a copy of `bitmap` and registers it at `path` (replacing an earlier one).
  const Sprite& add(std::string_view path, const Bitmap& bitmap, float pixelsPerUnit,
                    Vec2 pivot = {0.5f, 0.5f}, SpriteBorder border = {});
  /// Registers a `width` x `height` picture at `path` that `paint` draws when it is first
  /// needed (a copy of `paint` is kept until then: it must not refer to anything shorter-lived).
  const Sprite& paint(std::string_view path, int width, int height, float pixelsPerUnit,
                      std::function<void(Painter&)> paint, Vec2 pivot = {0.5f, 0.5f},
                      SpriteBorder border = {});
  /// The sprite at `path`, or null.
  const Sprite* find(std::string_view path) const;
  /// The solid white sprite.
  const Sprite& white() const { return white_; }
  /// The pages made so far.
  const std::vector<std::shared_ptr<AtlasPage>>& pages() const { return pages_; }
  /// Pictures added, and how many of them are still waiting to be painted.
  size_t regionCount() const;
  size_t waitingCount() const;

 private:
  struct Shelf {
    int page;
    int y;
    int height;
    int x;
  };
  // Finds room for a w x h region (padding included); returns the page and top-left corner.
  void place(int width, int height, int& page, int& x, int& y);
  // Places a `width` x `height` picture that `painting` draws and registers its sprite.
  const Sprite& addPainting(std::string_view path, int width, int height, float pixelsPerUnit,
                            Vec2 pivot, SpriteBorder border, AtlasPage::Painting painting);

  std::vector<std::shared_ptr<AtlasPage>> pages_;
  std::vector<Shelf> shelves_;
  std::vector<int> pageBottoms_;
  Sprite white_;
};

}  // namespace vt
