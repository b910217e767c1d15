#pragma once

#include <vector>

namespace vt {

/// A mono sound at the mixer's rate, samples in -1..1.
struct AudioClip {
  /// Samples per second.
  int sampleRate = 48000;
  std::vector<float> samples;

  /// Length in seconds.
  float seconds() const {
    return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f;
  }
};

}  // namespace vt
