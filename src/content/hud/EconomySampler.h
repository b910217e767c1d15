#pragma once

#include <vector>

#include "platform/core/Component.h"

/// Records the economy every 10 s of game time for the run report: money, protein, the
/// temperature the HUD shows and the worst organ health of the latest income cycle.
class EconomySampler : public vt::Component {
 public:
  /// One sample.
  struct Sample {
    double t = 0.0;
    float money = 0.0f;
    float protein = 0.0f;
    float temperature = 0.0f;
    float worsthealth = 0.0f;
  };
  /// Seconds of game time between samples.
  static constexpr double kInterval = 10.0;

  /// Samples so far, the first at the battle's first frame (t = 0).
  const std::vector<Sample>& samples() const { return samples_; }

  void update() override;

 private:
  void sample();

  double elapsed_ = 0.0;
  double next_ = 0.0;
  std::vector<Sample> samples_;
};
