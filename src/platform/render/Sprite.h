#pragma once

#include <memory>

#include "platform/core/Vec.h"
#include "platform/render/AtlasPage.h"
#include "platform/render/Bitmap.h"

namespace vt {

/// Nine-slice borders of a sprite in its own pixels (left, bottom, right, top).
struct SpriteBorder {
  int left = 0;
  int bottom = 0;
  int right = 0;
  int top = 0;
  bool any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
};

/// A region of an atlas page with its pivot and scale. Cheap to copy; the page stays alive as
/// long as any copy holds it. Found by resource path (`resources().find<Sprite>(path)`).
struct Sprite {
  /// The atlas page the region lies on.
  std::shared_ptr<const AtlasPage> page;
  /// The region's index on its page (its painting).
  int region = -1;
  /// The region in page pixels, top-left origin.
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  /// Pivot as a fraction of the size from the bottom-left corner.
  Vec2 pivot{0.5f, 0.5f};
  /// Sprite pixels per world unit (a sprite drawn at twice its shown size uses twice this).
  float pixelsPerUnit = 100.0f;
  /// Nine-slice borders used by sliced UI images.
  SpriteBorder border;

  /// The page with this sprite's pixels painted (other regions may still be blank).
  const Bitmap& paintedPage() const { return page->withRegion(region); }
  /// Whether it shows anything (a page and a non-empty region).
  bool valid() const { return page && width > 0 && height > 0; }
  /// Size in world units at scale 1.
  Vec2 worldSize() const {
    return {static_cast<float>(width) / pixelsPerUnit, static_cast<float>(height) / pixelsPerUnit};
  }
};

}  // namespace vt
