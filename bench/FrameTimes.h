#pragma once

// Times single headless frames of a battle and reports the median and 99th percentile (ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/core/Engine.h"

class FrameTimes {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  explicit FrameTimes(size_t expected) { times_.reserve(expected); }

  // Runs one frame of 1/60 s and records how long it took.
  void frame(vt::Engine& engine) {
    auto begin = std::chrono::steady_clock::now();
    engine.frame(kFrame);
    auto end = std::chrono::steady_clock::now();
    times_.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
  }

  // Sets the counters "median_ms" and "p99_ms".
  void report(benchmark::State& state) {
    if (times_.empty()) return;
    std::sort(times_.begin(), times_.end());
    auto at = [this](double q) {
      return times_[std::min(times_.size() - 1, static_cast<size_t>(q * times_.size()))];
    };
    state.counters["median_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
  }

 private:
  std::vector<double> times_;
};
