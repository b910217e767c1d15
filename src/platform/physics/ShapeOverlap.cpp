/*
 * Decides whether two placed shapes overlap and, when a normal is asked for, how far and in which
 * direction. Both public pair tests go through one dispatcher that picks the routine for the two
 * kinds; null outputs skip the contact work. Box tests against a circle or a point first turn the
 * point into the box's own frame, where the box is axis aligned.
 */
#include "platform/physics/ShapeOverlap.h"

#include <algorithm>
#include <cmath>

namespace vt {
namespace {

// Into and out of a box's own frame.
Vec2 toBox(const WorldShape& box, Vec2 world) {
  // Rotates by the inverse of the box's rotation, so the result compares directly with halfSize.
  Vec2 d = world - box.center;
  return {d.x * box.cosine + d.y * box.sine, -d.x * box.sine + d.y * box.cosine};
}
Vec2 fromBoxDirection(const WorldShape& box, Vec2 local) {
  return {local.x * box.cosine - local.y * box.sine, local.x * box.sine + local.y * box.cosine};
}

bool circleCircle(const WorldShape& a, const WorldShape& b, Vec2* normal, float* depth) {
  Vec2 d = b.center - a.center;
  float reach = a.radius + b.radius;
  float d2 = d.squaredLength();
  // Squared lengths avoid a root on a miss. Radii 1 and 2 at distance 3 only touch and give false;
  // at distance 2.5 the depth is 0.5.
  if (d2 >= reach * reach) return false;
  if (normal) {
    float distance = std::sqrt(d2);
    *normal = distance > 1e-6f ? d / distance : Vec2{0.0f, 1.0f};
    *depth = reach - distance;
  }
  return true;
}

// Box a against circle b; the normal points from the box toward the circle.
bool boxCircle(const WorldShape& box, const WorldShape& circle, Vec2* normal, float* depth) {
  Vec2 local = toBox(box, circle.center);
  Vec2 nearest{std::clamp(local.x, -box.halfSize.x, box.halfSize.x),
               std::clamp(local.y, -box.halfSize.y, box.halfSize.y)};
  Vec2 diff = local - nearest;
  float d2 = diff.squaredLength();
  // Clamping returns a centre within the box unchanged, so the difference is exactly zero, also
  // for a centre on an edge.
  bool inside = d2 == 0.0f;
  if (!inside && d2 >= circle.radius * circle.radius) return false;
  if (normal) {
    Vec2 n;
    if (inside) {
      // The centre is inside the box: leave through the nearest face.
      float px = box.halfSize.x - std::abs(local.x);
      float py = box.halfSize.y - std::abs(local.y);
      // For half size (2, 1), centre (1.5, 0) and radius 0.5, px is 0.5 and py is 1, so the normal
      // is +x and the depth 0.5 + 0.5 = 1.
      if (px < py) {
        n = {local.x < 0.0f ? -1.0f : 1.0f, 0.0f};
        *depth = px + circle.radius;
      } else {
        n = {0.0f, local.y < 0.0f ? -1.0f : 1.0f};
        *depth = py + circle.radius;
      }
    } else {
      float distance = std::sqrt(d2);
      n = diff / distance;
      *depth = circle.radius - distance;
    }
    *normal = fromBoxDirection(box, n);
  }
  return true;
}

// Separating axis test for two oriented boxes; the normal points from a toward b.
bool boxBox(const WorldShape& a, const WorldShape& b, Vec2* normal, float* depth) {
  Vec2 d = b.center - a.center;
  Vec2 axes[4] = {{a.cosine, a.sine}, {-a.sine, a.cosine}, {b.cosine, b.sine}, {-b.sine, b.cosine}};
  // Two axis-aligned boxes share their axes, so b's pair would repeat a's.
  int count = a.axisAligned && b.axisAligned ? 2 : 4;
  float best = 0.0f;
  Vec2 bestAxis;
  for (int i = 0; i < count; ++i) {
    Vec2 n = axes[i];
    float ra = a.halfSize.x * std::abs(n.dot(axes[0])) + a.halfSize.y * std::abs(n.dot(axes[1]));
    float rb = b.halfSize.x * std::abs(n.dot(axes[2])) + b.halfSize.y * std::abs(n.dot(axes[3]));
    float along = d.dot(n);
    float overlap = ra + rb - std::abs(along);
    // One axis with a gap, or mere touching, proves the boxes apart.
    if (overlap <= 0.0f) return false;
    if (i == 0 || overlap < best) {
      best = overlap;
      // Flipped when b lies on the negative side, so the normal keeps pointing from a to b.
      bestAxis = along < 0.0f ? -n : n;
    }
  }
  if (normal) {
    *normal = bestAxis;
    *depth = best;
  }
  return true;
}

bool test(const WorldShape& a, const WorldShape& b, Vec2* normal, float* depth) {
  using Kind = WorldShape::Kind;
  if (a.kind == Kind::Circle && b.kind == Kind::Circle) return circleCircle(a, b, normal, depth);
  if (a.kind == Kind::Box && b.kind == Kind::Box) return boxBox(a, b, normal, depth);
  if (a.kind == Kind::Box) return boxCircle(a, b, normal, depth);
  bool hit = boxCircle(b, a, normal, depth);
  // The arguments were swapped, so the normal points from b to a and is turned round.
  if (hit && normal) *normal = -*normal;
  return hit;
}

}  // namespace

bool ShapeOverlap::overlaps(const WorldShape& a, const WorldShape& b) {
  return test(a, b, nullptr, nullptr);
}

bool ShapeOverlap::contact(const WorldShape& a, const WorldShape& b, Vec2& normal, float& depth) {
  return test(a, b, &normal, &depth);
}

bool ShapeOverlap::contains(const WorldShape& shape, Vec2 point) {
  if (shape.kind == WorldShape::Kind::Circle) {
    return (point - shape.center).squaredLength() <= shape.radius * shape.radius;
  }
  Vec2 local = toBox(shape, point);
  return std::abs(local.x) <= shape.halfSize.x && std::abs(local.y) <= shape.halfSize.y;
}

}  // namespace vt
