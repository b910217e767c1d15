/*
 * Gathers quads into shared vertex and index arrays, with commands that tie ranges of indices to a
 * texture and clip. addRect() only builds corners for addQuad(), which drops or cuts the quad,
 * opens a command if needed and then appends four vertices and six indices. Clip and bounds affect
 * later quads only, and clear() resets both, so they must be set again after it.
 */
#include "platform/render/DrawList.h"

#include <algorithm>

namespace vt {

void DrawList::clear() {
  vertices_.clear();
  indices_.clear();
  commands_.clear();
  clip_.reset();
  bounds_.reset();
}

namespace {
// Cuts the span [a, b] (either way round) to [0, limit], moving the texture coordinates
// `ta`, `tb` with it; false when nothing is left.
bool cutSpan(float& a, float& b, float& ta, float& tb, float limit) {
  float low = std::min(a, b);
  float high = std::max(a, b);
  // Refusing an empty span here also keeps b - a from being zero in textureAt().
  if (high <= 0.0f || low >= limit || !(high > low)) return false;
  if (low >= 0.0f && high <= limit) return true;
  // A span from -50 to 150 with texture 0 to 1 and limit 100 becomes 0 to 100 with texture 0.25 to
  // 0.75.
  auto textureAt = [&](float at) { return ta + (at - a) / (b - a) * (tb - ta); };
  float na = std::clamp(a, 0.0f, limit);
  float nb = std::clamp(b, 0.0f, limit);
  // Held aside because textureAt() reads `ta`, `a` and `b` by reference; they may change only
  // after both lookups.
  float nta = textureAt(na);
  tb = textureAt(nb);
  ta = nta;
  a = na;
  b = nb;
  return true;
}
}  // namespace

void DrawList::addQuad(const std::shared_ptr<const Bitmap>& texture, const Vec2 (&given)[4],
                       float u0, float v0, float u1, float v1, const Color& color) {
  if (color.a <= 0.0f) return;
  Vec2 corners[4] = {given[0], given[1], given[2], given[3]};
  if (bounds_) {
    // Exact comparison on purpose: cutting x and y separately is right only for a true rectangle.
    // Other quads are kept whole unless their bounding box misses the output.
    bool axisAligned = corners[0].y == corners[1].y && corners[2].y == corners[3].y &&
                       corners[0].x == corners[3].x && corners[1].x == corners[2].x;
    if (axisAligned) {
      float x0 = corners[0].x;
      float x1 = corners[1].x;
      float y0 = corners[0].y;
      float y1 = corners[3].y;
      if (!cutSpan(x0, x1, u0, u1, bounds_->x) || !cutSpan(y0, y1, v0, v1, bounds_->y)) return;
      corners[0] = {x0, y0};
      corners[1] = {x1, y0};
      corners[2] = {x1, y1};
      corners[3] = {x0, y1};
    } else {
      float low = std::min({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
      float high = std::max({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
      float bottom = std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
      float top = std::max({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
      if (high <= 0.0f || low >= bounds_->x || top <= 0.0f || bottom >= bounds_->y) return;
    }
  }
  // Only the last command can grow, since its indices must be contiguous and the drawing order
  // kept. Returning to an earlier texture therefore opens a new command.
  if (commands_.empty() || commands_.back().texture != texture || commands_.back().clip != clip_) {
    commands_.push_back({texture, static_cast<uint32_t>(indices_.size()), 0, clip_});
  }
  int base = static_cast<int>(vertices_.size());
  uint8_t r = Color::toByte(color.r);
  uint8_t g = Color::toByte(color.g);
  uint8_t b = Color::toByte(color.b);
  uint8_t a = Color::toByte(color.a);
  // A mirrored quad (a negative scale) is turned back to the usual winding with its texture
  // flipped instead: it covers the same pixels, and SDL's software renderer crashes on
  // triangles of the other winding.
  Vec2 e1 = corners[1] - corners[0];
  Vec2 e2 = corners[2] - corners[0];
  // The sign of the cross product tells the winding. With y down, an unmirrored 10 x 10 quad gives
  // +100 and one flipped in x gives -100.
  bool mirrored = e1.x * e2.y - e1.y * e2.x < 0.0f;
  const int order[4] = {mirrored ? 1 : 0, mirrored ? 0 : 1, mirrored ? 3 : 2, mirrored ? 2 : 3};
  // Indexed by the same `from` as the corners, so each corner keeps its own texture coordinate
  // when the order changes.
  const float us[4] = {u0, u1, u1, u0};
  const float vs[4] = {v0, v0, v1, v1};
  for (int i = 0; i < 4; ++i) {
    int from = order[i];
    vertices_.push_back({corners[from].x, corners[from].y, r, g, b, a, us[from], vs[from]});
  }
  // Two triangles sharing the diagonal from corner 0 to corner 2; the second quad in the list gets
  // 4, 5, 6, 4, 6, 7.
  for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
  commands_.back().indexCount += 6;
}

void DrawList::addRect(const std::shared_ptr<const Bitmap>& texture, float x0, float y0, float x1,
                       float y1, float u0, float v0, float u1, float v1, const Color& color) {
  const Vec2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  addQuad(texture, corners, u0, v0, u1, v1, color);
}

}  // namespace vt
