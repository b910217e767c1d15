/*
 * Draws soft-edged shapes into target_ from signed distances, negative inside a shape and positive
 * outside. Most shapes hand fillShape() a bounding box and a distance function, and it turns
 * distance into coverage for Bitmap::blend(). polyline() and radialGradient() run their own pixel
 * loops, the first to merge its segments before blending and the second to vary the colour.
 * Coordinates are in pixels, and pixels are sampled at their centres.
 */
#include "platform/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace vt {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;

// Clamping `t` keeps the nearest point on the segment, which gives lines round ends. A segment of
// zero length counts as the point `a`.
float distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a;
  float t = ab.squaredLength() > 0.0f ? std::clamp((p - a).dot(ab) / ab.squaredLength(), 0.0f, 1.0f)
                                      : 0.0f;
  return (p - (a + ab * t)).length();
}

// The smallest box holding every point: (x0, y0) to (x1, y1).
struct Box {
  float x0, y0, x1, y1;
};
// No points would leave the box inside out, so callers return early on an empty span.
Box boxOf(std::span<const Vec2> points) {
  Box box{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
          -std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
  for (Vec2 p : points) {
    box.x0 = std::min(box.x0, p.x);
    box.y0 = std::min(box.y0, p.y);
    box.x1 = std::max(box.x1, p.x);
    box.y1 = std::max(box.y1, p.y);
  }
  return box;
}
}  // namespace

// The box must enclose the whole shape, as nothing outside it is sampled. It is widened by a pixel
// for the soft edge and then clipped to the target.
void Painter::fillShape(float x0, float y0, float x1, float y1,
                        const std::function<float(Vec2)>& distance, const Color& color) {
  int ix0 = std::max(0, static_cast<int>(std::floor(x0 - 1.0f)));
  int iy0 = std::max(0, static_cast<int>(std::floor(y0 - 1.0f)));
  int ix1 = std::min(target_.width() - 1, static_cast<int>(std::ceil(x1 + 1.0f)));
  int iy1 = std::min(target_.height() - 1, static_cast<int>(std::ceil(y1 + 1.0f)));
  for (int y = iy0; y <= iy1; ++y) {
    for (int x = ix0; x <= ix1; ++x) {
      float d = distance({x + 0.5f, y + 0.5f});
      // The edge is one pixel wide: a distance of -0.5 or less is full, 0 is half, 0.2 gives 0.3,
      // and 0.5 or more is nothing.
      float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
      if (coverage > 0.0f) target_.blend(x, y, color, coverage);
    }
  }
}

void Painter::fillCircle(Vec2 centre, float radius, const Color& color) {
  fillShape(
      centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius,
      [=](Vec2 p) { return (p - centre).length() - radius; }, color);
}

// `radius` is the middle of the band: radius 60 with width 4 covers 58 to 62.
void Painter::ring(Vec2 centre, float radius, float width, const Color& color) {
  float outer = radius + width * 0.5f;
  fillShape(
      centre.x - outer, centre.y - outer, centre.x + outer, centre.y + outer,
      [=](Vec2 p) { return std::abs((p - centre).length() - radius) - width * 0.5f; }, color);
}

void Painter::dashedRing(Vec2 centre, float radius, float width, int dashes, float fill,
                         const Color& color) {
  // Zero or fewer dashes would break the division below.
  dashes = std::max(dashes, 1);
  float period = 2.0f * kPi / static_cast<float>(dashes);
  // Half a dash as an angle: 4 dashes with fill 0.5 cover the middle 45 degrees of each 90 degree
  // period.
  float half = std::clamp(fill, 0.0f, 1.0f) * period * 0.5f;
  float outer = radius + width * 0.5f;
  fillShape(
      centre.x - outer, centre.y - outer, centre.x + outer, centre.y + outer,
      [=](Vec2 p) {
        Vec2 d = p - centre;
        float ringDistance = std::abs(d.length() - radius) - width * 0.5f;
        // Shifts the angle from -pi..pi to 0..2 pi, because fmod would return negative remainders
        // for negative angles.
        float angle = std::atan2(d.y, d.x) + kPi;
        float local = std::fmod(angle, period) - period * 0.5f;
        // Multiplying by the radius turns the angle into pixels along the ring, so dash ends are
        // as soft as the sides.
        float along = (std::abs(local) - half) * radius;
        // The larger distance is the overlap of two shapes: a pixel must lie both in the band and
        // in a dash.
        return std::max(ringDistance, along);
      },
      color);
}

void Painter::fillEllipse(Vec2 centre, Vec2 radii, float degrees, const Color& color) {
  float angle = degrees * kPi / 180.0f;
  float c = std::cos(angle);
  float s = std::sin(angle);
  // The longer radius in both directions holds the ellipse at any rotation.
  float reach = std::max(radii.x, radii.y);
  float minRadius = std::max(std::min(radii.x, radii.y), 1e-3f);
  fillShape(
      centre.x - reach, centre.y - reach, centre.x + reach, centre.y + reach,
      [=](Vec2 p) {
        Vec2 d = p - centre;
        // Turns the point back by the ellipse's angle, so the test below can work along its own
        // axes; k is 1 on the outline.
        Vec2 local{d.x * c + d.y * s, -d.x * s + d.y * c};
        float k = std::sqrt((local.x * local.x) / (radii.x * radii.x) +
                            (local.y * local.y) / (radii.y * radii.y));
        // Scaled by the smaller radius: exact on the minor axis, close enough elsewhere.
        return (k - 1.0f) * minRadius;
      },
      color);
}

void Painter::fillRoundedRect(float x0, float y0, float x1, float y1, float radius,
                              const Color& color) {
  Vec2 centre{(x0 + x1) * 0.5f, (y0 + y1) * 0.5f};
  Vec2 half{(x1 - x0) * 0.5f, (y1 - y0) * 0.5f};
  // Limits the corners to half the shorter side, so 30 on a 96 x 48 box becomes 24. The corners
  // must be given in ascending order, as std::clamp needs its lower limit not above the upper.
  radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
  fillShape(
      x0, y0, x1, y1,
      [=](Vec2 p) {
        // Symmetry folds all four corners into one, and q is measured from that corner's circle
        // centre.
        Vec2 q{std::abs(p.x - centre.x) - half.x + radius,
               std::abs(p.y - centre.y) - half.y + radius};
        Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        // The first term handles the area around the corners, the second the interior. At the
        // middle of a 96 x 96 box with radius 28, q is -20 and the result -20 - 28 = -48, the
        // distance to the sides.
        return outside.length() + std::min(std::max(q.x, q.y), 0.0f) - radius;
      },
      color);
}

void Painter::fillPolygon(std::span<const Vec2> points, const Color& color) {
  if (points.size() < 3) return;
  Box box = boxOf(points);
  std::vector<Vec2> copy(points.begin(), points.end());
  fillShape(
      box.x0, box.y0, box.x1, box.y1,
      [copy](Vec2 p) {
        float best = std::numeric_limits<float>::max();
        bool inside = false;
        // `j` trails `i` by one and starts at the last point, which closes the outline.
        for (size_t i = 0, j = copy.size() - 1; i < copy.size(); j = i++) {
          Vec2 a = copy[j];
          Vec2 b = copy[i];
          best = std::min(best, distanceToSegment(p, a, b));
          // Counts the edges crossed by a ray to the right, flipping `inside` at each, so areas
          // enclosed twice count as outside. Horizontal edges fail the first test, so a.y - b.y is
          // never zero in the division.
          if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x) {
            inside = !inside;
          }
        }
        return inside ? -best : best;
      },
      color);
}

void Painter::line(Vec2 from, Vec2 to, float width, const Color& color) {
  float h = width * 0.5f;
  fillShape(
      std::min(from.x, to.x) - h, std::min(from.y, to.y) - h, std::max(from.x, to.x) + h,
      std::max(from.y, to.y) + h, [=](Vec2 p) { return distanceToSegment(p, from, to) - h; },
      color);
}

void Painter::polyline(std::span<const Vec2> points, float width, const Color& color) {
  if (points.empty()) return;
  // A single point becomes a round dot of diameter `width`.
  if (points.size() == 1) {
    line(points[0], points[0], width, color);
    return;
  }
  float h = width * 0.5f;
  Box box = boxOf(points);
  int left = std::max(0, static_cast<int>(std::floor(box.x0 - h - 1.0f)));
  int top = std::max(0, static_cast<int>(std::floor(box.y0 - h - 1.0f)));
  int right = std::min(target_.width() - 1, static_cast<int>(std::ceil(box.x1 + h + 1.0f)));
  int bottom = std::min(target_.height() - 1, static_cast<int>(std::ceil(box.y1 + h + 1.0f)));
  // A path off the target would otherwise give a column or row count of zero or less for the
  // buffer below.
  if (left > right || top > bottom) return;
  int columns = right - left + 1;
  // The coverage of every pixel is the best any segment gives it; blended once at the end.
  std::vector<float> coverage(static_cast<size_t>(columns) * static_cast<size_t>(bottom - top + 1),
                              0.0f);
  for (size_t i = 1; i < points.size(); ++i) {
    Vec2 a = points[i - 1];
    Vec2 b = points[i];
    int sx0 = std::max(left, static_cast<int>(std::floor(std::min(a.x, b.x) - h - 1.0f)));
    int sy0 = std::max(top, static_cast<int>(std::floor(std::min(a.y, b.y) - h - 1.0f)));
    int sx1 = std::min(right, static_cast<int>(std::ceil(std::max(a.x, b.x) + h + 1.0f)));
    int sy1 = std::min(bottom, static_cast<int>(std::ceil(std::max(a.y, b.y) + h + 1.0f)));
    for (int y = sy0; y <= sy1; ++y) {
      for (int x = sx0; x <= sx1; ++x) {
        float c = std::clamp(0.5f - (distanceToSegment({x + 0.5f, y + 0.5f}, a, b) - h), 0.0f, 1.0f);
        float& cell = coverage[static_cast<size_t>(y - top) * static_cast<size_t>(columns) +
                               static_cast<size_t>(x - left)];
        // Blending each segment directly would darken the joints of a translucent line: alpha 0.5
        // applied twice gives 0.75.
        cell = std::max(cell, c);
      }
    }
  }
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      float c = coverage[static_cast<size_t>(y - top) * static_cast<size_t>(columns) +
                         static_cast<size_t>(x - left)];
      if (c > 0.0f) target_.blend(x, y, color, c);
    }
  }
}

void Painter::fillBlob(Vec2 centre, float radius, std::span<const float> wobble, float phase,
                       const Color& color) {
  std::vector<float> amplitudes(wobble.begin(), wobble.end());
  float total = 0.0f;
  for (float a : amplitudes) total += std::abs(a);
  // Each sine stays within -1..1, so the amplitudes' sum bounds the bulge: radius 10 with 0.1 and
  // 0.05 reaches at most 11.5.
  float reach = radius * (1.0f + total);
  fillShape(
      centre.x - reach, centre.y - reach, centre.x + reach, centre.y + reach,
      [=](Vec2 p) {
        Vec2 d = p - centre;
        float angle = std::atan2(d.y, d.x);
        float r = 1.0f;
        for (size_t k = 0; k < amplitudes.size(); ++k) {
          // Whole multiples of the angle make the outline meet itself where atan2 jumps from pi to
          // -pi. The phase is scaled differently for each wave, so changing it alters the shape
          // instead of just turning it.
          r += amplitudes[k] *
               std::sin(static_cast<float>(k + 2) * angle + phase * static_cast<float>(k + 1));
        }
        return d.length() - radius * r;
      },
      color);
}

void Painter::radialGradient(Vec2 centre, float radius, const Color& inner, const Color& outer) {
  if (radius <= 0.0f) return;
  int x0 = std::max(0, static_cast<int>(std::floor(centre.x - radius)));
  int y0 = std::max(0, static_cast<int>(std::floor(centre.y - radius)));
  int x1 = std::min(target_.width() - 1, static_cast<int>(std::ceil(centre.x + radius)));
  int y1 = std::min(target_.height() - 1, static_cast<int>(std::ceil(centre.y + radius)));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      float t = (Vec2{x + 0.5f, y + 0.5f} - centre).length() / radius;
      // Pixels at or beyond the radius stay untouched even when `outer` is visible.
      if (t >= 1.0f) continue;
      // Smoothstep keeps the fade free of a visible edge.
      float s = t * t * (3.0f - 2.0f * t);
      // Coverage is 1 because the fade lies in the mixed colour itself; halfway out, s is 0.5.
      target_.blend(x, y, inner.lerp(outer, s), 1.0f);
    }
  }
}

// A white spot up and to the left: for radius 50 it sits 17.5 left and 19 up, with radius 25.
void Painter::highlight(Vec2 centre, float radius, float strength) {
  Vec2 spot = centre + Vec2{-radius * 0.35f, -radius * 0.38f};
  radialGradient(spot, radius * 0.5f, Color::white().withAlpha(strength),
                 Color::white().withAlpha(0.0f));
}

void Painter::halo(Vec2 centre, float radius, float strength) {
  radialGradient(centre + Vec2{0.0f, radius * 0.08f}, radius * 1.22f,
                 Color::black().withAlpha(strength), Color::black().withAlpha(0.0f));
}

}  // namespace vt
