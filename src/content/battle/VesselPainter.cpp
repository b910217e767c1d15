/*
 * Paints a vessel tree by recursion: a call draws one segment, then starts two thinner, shorter
 * ones at its end.
 */
#include "content/battle/VesselPainter.h"

#include <cmath>

namespace VesselPainter {

void branch(vt::Painter& p, vt::Random& random, vt::Vec2 from, float angle, float length,
            float width, int depth, const Style& style) {
  vt::Vec2 to = from + vt::Vec2{std::cos(angle), std::sin(angle)} * length;
  p.line(from, to, width, style.outer);
  p.line(from, to, width * style.innerWidth, style.inner);
  // Only an exact zero ends the recursion, so `depth` must not be negative. Depth 3 draws 1 + 2 +
  // 4 + 8 = 15 segments.
  if (depth == 0) return;
  float next = length * style.shrink;
  branch(p, random, to, angle + style.fork + random.range(-style.wobble, style.wobble), next, width * 0.7f, depth - 1, style);
  branch(p, random, to, angle - style.fork + random.range(-style.wobble, style.wobble), next, width * 0.7f, depth - 1, style);
}

}  // namespace VesselPainter
