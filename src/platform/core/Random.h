#pragma once

#include <cstdint>
#include <random>

namespace vt {

/// The engine's random generator for the game rules. Seeded by --seed; tests seed it.
/// Draws go from the generator's 32-bit output to ranges by this class's own integer and float
/// arithmetic, never through a standard distribution (whose algorithm each standard library
/// picks), so a seed gives the same numbers with every compiler, library and CPU.
class Random {
 public:
  explicit Random(uint32_t seed = 1) { setSeed(seed); }

  void setSeed(uint32_t seed) {
    seed_ = seed;
    engine_.seed(seed);
  }
  uint32_t seed() const { return seed_; }

  /// A float in [0, 1]; both ends can occur.
  float value() { return unitFromBits(engine_()); }
  /// Maps 32 random bits to [0, 1]: the top 24 bits over 2^24 - 1 steps, so 0 and 1 are exact.
  static float unitFromBits(uint32_t bits) {
    constexpr uint32_t kSteps = (1u << 24) - 1u;
    return static_cast<float>(bits >> 8) / static_cast<float>(kSteps);
  }
  /// An int in [min, max), every value equally likely; `min` when max <= min.
  int range(int min, int max);
  /// A float in [min, max]; both ends can occur.
  float range(float min, float max) { return between(min, max, value()); }
  /// The point `t` of the way from `min` to `max` (t in [0, 1]): exactly `min` at 0 and `max`
  /// at 1, and never outside the two.
  static float between(float min, float max, float t);

 private:
  std::mt19937 engine_;
  uint32_t seed_ = 1;
};

}  // namespace vt
