// The headless budget: ten minutes of game time of a campaign stage (seed 1, its opening
// notice closed as a player would), start-up, content and report included, as
// `vantorra --headless --scene Stage1 --auto-dismiss --seconds 600 --seed 1` runs it: the
// first stage (bacteria) and the cancer stage (up to 800 cells). The budget is three seconds.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/HeadlessRun.h"
#include "app/RunOptions.h"
#include "platform/core/Log.h"

namespace {

void runTenMinutes(benchmark::State& state, const char* scene) {
  RunOptions options;
  options.headless = true;
  options.scene = scene;
  options.seconds = 600.0;
  options.seed = 1;
  options.autoDismiss = true;
  // Its own store, so that no player's settings change the run.
  std::filesystem::path store = std::filesystem::temp_directory_path() / "vantorra-bench-store";
  std::filesystem::create_directories(store);
  options.dataDir = store.string();
  for (auto _ : state) {
    int code = runHeadless(options);
    if (code != 0) state.SkipWithError("the headless run failed");
  }
  state.counters["game_seconds"] = 600.0;
  vt::setLogEnabled(true);
}

void BM_HeadlessStage1TenMinutes(benchmark::State& state) { runTenMinutes(state, "Stage1"); }
BENCHMARK(BM_HeadlessStage1TenMinutes)->Iterations(3)->Unit(benchmark::kSecond);

void BM_HeadlessStage9TenMinutes(benchmark::State& state) { runTenMinutes(state, "Stage9"); }
BENCHMARK(BM_HeadlessStage9TenMinutes)->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace
