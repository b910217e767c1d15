#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Vec.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Color.h"

namespace vt {

class Camera;

/// The fog of war: put on the main camera's object, it darkens the whole view except circles
/// around every active FogRevealer, and keeps sprites marked `hiddenByFog` out of sight there.
/// Disabling the component switches the fog off.
class FogOfWar : public Component {
 public:
  /// The fog's colour and darkness (alpha).
  Color color = Color::hex(0x0B0309, 0.84f);
  /// World units over which the edge of a clear circle fades into the fog.
  float softness = 0.8f;
  /// Screen pixels per fog cell; the cells are blended smoothly when drawn.
  int cellPixels = 4;

  /// Whether `world` lies inside a revealer's circle. Always true while the fog is off.
  bool revealed(Vec2 world) const;
  /// Repaints the fog picture for `camera`'s view on a `screenWidth` x `screenHeight` screen:
  /// one cell per `cellPixels` square, cell (0, 0) at the top-left. Used by the renderer.
  const std::shared_ptr<Bitmap>& paint(const Camera& camera, int screenWidth, int screenHeight);

 private:
  std::shared_ptr<Bitmap> bitmap_;
};

}  // namespace vt
