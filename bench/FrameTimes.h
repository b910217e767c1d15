#pragma once

// Times single headless frames of a battle and reports the median and 99th percentile (ms), in
// wall time and in the thread's CPU time (the second is steadier on a loaded machine).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "platform/core/Engine.h"

class FrameTimes {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  explicit FrameTimes(size_t expected) {
    wall_.reserve(expected);
    cpu_.reserve(expected);
  }

  // Runs one frame of 1/60 s and records how long it took.
  void frame(vt::Engine& engine) {
    double cpuBegin = threadMilliseconds();
    auto begin = std::chrono::steady_clock::now();
    engine.frame(kFrame);
    auto end = std::chrono::steady_clock::now();
    cpu_.push_back(threadMilliseconds() - cpuBegin);
    wall_.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
  }

  // Sets the counters "median_ms" and "p99_ms" (wall), "cpu_median_ms" and "cpu_p99_ms".
  void report(benchmark::State& state) {
    if (wall_.empty()) return;
    state.counters["median_ms"] = quantile(wall_, 0.5);
    state.counters["p99_ms"] = quantile(wall_, 0.99);
    state.counters["cpu_median_ms"] = quantile(cpu_, 0.5);
    state.counters["cpu_p99_ms"] = quantile(cpu_, 0.99);
  }

 private:
  static double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
  }
  static double quantile(std::vector<double>& times, double q) {
    std::sort(times.begin(), times.end());
    return times[std::min(times.size() - 1, static_cast<size_t>(q * times.size()))];
  }

  std::vector<double> wall_;
  std::vector<double> cpu_;
};
