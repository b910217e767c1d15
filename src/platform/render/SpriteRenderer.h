#pragma once

#include <string_view>

#include "platform/core/Component.h"
#include "platform/render/Color.h"
#include "platform/render/Sprite.h"

namespace vt {

/// Draws a sprite at its object's transform (position, rotation, scale), tinted by `color`.
/// Sprites are drawn by `sortingOrder` (higher on top), then by z (lower z nearer the camera,
/// on top), then in creation order.
class SpriteRenderer : public Component {
 public:
  SpriteRenderer() = default;
  /// Shows the sprite at `path` (one log line when there is none).
  explicit SpriteRenderer(std::string_view path) { setSprite(path); }

  /// Tint and transparency multiplied into the sprite's pixels.
  Color color = Color::white();
  /// Drawing layer; higher is drawn later (on top).
  int sortingOrder = 0;
  /// Drawn only while true (and the component enabled and its object active).
  bool visible = true;
  /// Mirrors the picture left-right or up-down.
  bool flipX = false;
  bool flipY = false;
  /// Not drawn where the fog of war covers it (while the fog is on).
  bool hiddenByFog = false;

  /// Shows a copy of `sprite`; null shows nothing.
  void setSprite(const Sprite* sprite);
  /// Shows the sprite registered at `path`; false with one log line when there is none.
  bool setSprite(std::string_view path);
  const Sprite& sprite() const { return sprite_; }

  void onEnable() override;
  void onDisable() override;

 private:
  friend class Renderer;
  Sprite sprite_;
  int slot_ = -1;
};

}  // namespace vt
