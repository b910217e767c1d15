#include "platform/core/Random.h"

#include <algorithm>

namespace vt {

int Random::range(int min, int max) {
  if (max <= min) return min;
  // Multiply-and-shift (Lemire): the high word of bits × span is uniform in [0, span) once the
  // few low words that would favour some values are redrawn.
  const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
  uint64_t product = static_cast<uint64_t>(engine_()) * span;
  if (static_cast<uint32_t>(product) < span) {
    const uint32_t threshold = (0u - span) % span;
    while (static_cast<uint32_t>(product) < threshold) {
      product = static_cast<uint64_t>(engine_()) * span;
    }
  }
  return static_cast<int>(min + static_cast<int64_t>(product >> 32));
}

float Random::between(float min, float max, float t) {
  if (t >= 1.0f) return max;
  float drawn = min + (max - min) * t;
  // Rounding may step one unit past an end; keep the draw inside.
  return std::clamp(drawn, std::min(min, max), std::max(min, max));
}

}  // namespace vt
