#pragma once

#include <string_view>

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace vt {

/// A UI picture: a sprite (or a solid colour without one) filling the element's rectangle.
class Image : public Graphic {
 public:
  /// How the sprite fills the rectangle.
  enum class Type {
    /// Stretched over the rectangle.
    Simple,
    /// Nine-sliced: the sprite's borders keep their size, the middle stretches.
    Sliced,
  };

  /// A solid white rectangle until a sprite or colour is set.
  Image() = default;
  /// Shows the sprite at `path` (one log line when there is none).
  explicit Image(std::string_view path) { setSprite(path); }

  /// Simple or sliced (set by setSprite from the sprite's borders).
  Type type = Type::Simple;
  /// Keeps the sprite's aspect ratio inside the rectangle (Simple only).
  bool preserveAspect = false;
  /// Shows only the left part of a Simple image, 0..1 (a progress bar).
  float fillAmount = 1.0f;
  /// Canvas units per sprite pixel for sliced borders (sprites are drawn at twice their size).
  float sliceScale = 0.5f;

  /// Shows a copy of `sprite` (null: a solid colour); Sliced when it has borders.
  void setSprite(const Sprite* sprite);
  /// Shows the sprite at `path`; false with one log line when there is none.
  bool setSprite(std::string_view path);
  /// The sprite shown (invalid for a solid colour).
  const Sprite& sprite() const { return sprite_; }

 private:
  Sprite sprite_;
};

}  // namespace vt
