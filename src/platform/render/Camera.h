#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vec.h"
#include "platform/render/Color.h"

namespace vt {

/// An orthographic camera looking down the z axis at its object's (x, y). Screen positions are
/// pixels with the origin at the bottom-left corner of the screen and y up (the pointer's
/// space). The world is drawn by the main camera.
class Camera : public Component {
 public:
  /// Half the height of the view in world units.
  float orthographicSize = 5.0f;
  /// What the screen shows where nothing is drawn.
  Color background = Color::hex(0x3A0A14);

  /// The camera that draws the world: the first active, enabled camera tagged "MainCamera",
  /// else the first active, enabled camera; null when there is none.
  static Camera* main();

  /// Screen width over height.
  float aspect() const;
  /// Size of the view in world units (width, height).
  Vec2 viewSize() const;
  /// Screen pixel (x, y) to a world point; `screen.z` is the distance in front of the camera,
  /// so the result's z is the camera's z plus it.
  Vec3 screenToWorld(const Vec3& screen) const;
  /// World point to screen pixels; z is the distance in front of the camera.
  Vec3 worldToScreen(const Vec3& world) const;
  /// World units per screen pixel.
  float unitsPerPixel() const;

  void onEnable() override;
  void onDisable() override;
};

}  // namespace vt
