#include "platform/core/Random.h"

namespace vt {

int Random::range(int min, int max) {
  if (max <= min) return min;
  std::uniform_int_distribution<int64_t> dist(min, static_cast<int64_t>(max) - 1);
  return static_cast<int>(dist(engine_));
}

float Random::range(float min, float max) { return min + (max - min) * value(); }

}  // namespace vt
