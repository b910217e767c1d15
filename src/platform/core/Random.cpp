#include "platform/core/Random.h"

namespace vt {

float Random::value() {
  // 24 random bits over 2^24 - 1 steps: exact floats with 0 and 1 both reachable.
  constexpr uint32_t kSteps = (1u << 24) - 1u;
  uint32_t bits = engine_() >> 8;
  return static_cast<float>(bits) / static_cast<float>(kSteps);
}

int Random::range(int min, int max) {
  if (max <= min) return min;
  std::uniform_int_distribution<int64_t> dist(min, static_cast<int64_t>(max) - 1);
  return static_cast<int>(dist(engine_));
}

float Random::range(float min, float max) { return min + (max - min) * value(); }

}  // namespace vt
