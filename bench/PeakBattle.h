#pragma once

// A campaign battle for the step benchmarks: past its opening (the notice closed, the root
// placed), filled up by the benchmark, kept living, and timed frame by frame.
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Ref.h"

class Antigenmind;

class PeakBattle {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  // Stage `scene` with seed 1, three seconds in.
  explicit PeakBattle(const char* scene);
  ~PeakBattle();
  PeakBattle(const PeakBattle&) = delete;
  PeakBattle& operator=(const PeakBattle&) = delete;

  vt::Engine& engine() { return engine_; }
  Antigenmind& mind() { return *mind_; }
  // Living pathogens of type `index`.
  int alive(int index) const;
  // Every organ cell of the body.
  std::vector<vt::Ref<vt::GameObject>> cells();
  // Fills type `index` up to `count` with new pathogens of template `path` on random cells of
  // `on` (every organ cell when empty); they register as they start, in the next frame.
  void fill(const char* path, int index, int count, std::vector<vt::Ref<vt::GameObject>> on = {});
  // Kills living pathogens of `index` (the first in the table) down to `count`, as immune
  // cells would.
  void thin(int index, int count);
  // Revives every dead organ cell, as a body holding its own would; returns how many had been
  // burst by viruses.
  int regrow();

  // Plays up to `frames` frames with `upkeep` every `every` frames (a second), until `done`
  // holds. False, with the benchmark skipped, as soon as the battle is lost or paused.
  bool warm(benchmark::State& state, int frames, const std::function<void()>& upkeep,
            const std::function<bool()>& done = {}, int every = 60);
  // One timed frame per iteration of `state`, `upkeep` untimed every `every` frames; reports
  // the median and 99th percentile and the engine's counts. Skipped as soon as the battle is
  // lost or paused.
  void measure(benchmark::State& state, const std::function<void()>& upkeep, int every = 60);

 private:
  vt::Engine engine_;
  Antigenmind* mind_ = nullptr;
};
