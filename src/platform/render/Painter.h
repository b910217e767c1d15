#pragma once

#include <functional>
#include <span>

#include "platform/core/Vec.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Color.h"

namespace vt {

/// Anti-aliased drawing into a bitmap, for procedural sprites. Coordinates are pixels of the
/// bitmap, origin at the top-left, y down; shapes are filled by coverage of their signed
/// distance, so edges are smooth at any size. Composites with straight-alpha "over".
class Painter {
 public:
  explicit Painter(Bitmap& target) : target_(target) {}

  /// The bitmap drawn into.
  Bitmap& target() const { return target_; }

  /// Fills the shape whose signed distance (pixels, negative inside) is `distance`, within the
  /// box [x0, x1] x [y0, y1].
  void fillShape(float x0, float y0, float x1, float y1, const std::function<float(Vec2)>& distance,
                 const Color& color);
  /// A disc of radius `radius`.
  void fillCircle(Vec2 centre, float radius, const Color& color);
  /// A ring whose middle line has radius `radius`, `width` pixels thick.
  void ring(Vec2 centre, float radius, float width, const Color& color);
  /// A ring cut into `dashes` dashes, each `fill` (0..1) of its period long.
  void dashedRing(Vec2 centre, float radius, float width, int dashes, float fill,
                  const Color& color);
  /// An ellipse with radii `radii`, turned by `degrees` (clockwise on screen).
  void fillEllipse(Vec2 centre, Vec2 radii, float degrees, const Color& color);
  /// A rectangle from (x0, y0) to (x1, y1) with corners rounded by `radius`.
  void fillRoundedRect(float x0, float y0, float x1, float y1, float radius, const Color& color);
  /// A polygon (any winding, even-odd fill).
  void fillPolygon(std::span<const Vec2> points, const Color& color);
  /// A thick line with round ends (a capsule).
  void line(Vec2 from, Vec2 to, float width, const Color& color);
  /// A thick open line through `points` with round joins and ends, painted as one shape: where
  /// segments meet or cross, a translucent colour is not laid twice. Cost follows the segments'
  /// own extents, not the whole line's box.
  void polyline(std::span<const Vec2> points, float width, const Color& color);
  /// A rounded organic blob: radius times (1 + sum of wobble[k] * sin((k + 2) * angle + phase)).
  void fillBlob(Vec2 centre, float radius, std::span<const float> wobble, float phase,
                const Color& color);
  /// A soft disc: `inner` at the centre fading to `outer` at `radius` (alpha included).
  void radialGradient(Vec2 centre, float radius, const Color& inner, const Color& outer);
  /// The glossy highlight of a cell of `radius` at `centre`: a soft white spot upper-left.
  void highlight(Vec2 centre, float radius, float strength = 0.55f);
  /// A soft dark halo (drop shade) under a shape of `radius`.
  void halo(Vec2 centre, float radius, float strength = 0.45f);

 private:
  Bitmap& target_;
};

}  // namespace vt
