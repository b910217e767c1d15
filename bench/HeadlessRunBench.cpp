// The headless budget: ten minutes of game time of a campaign stage (seed 1, its opening
// notice closed as a player would), start-up and content included, at the headless run's fixed
// 1/60 s frames: the first stage (bacteria) and the cancer stage (up to 800 cells). The budget
// is three seconds. An unattended stage is lost within a few minutes and a lost battle stands
// still behind its panel, so the run plays on after a defeat: the figure always covers ten
// minutes of a living battle.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "content/GameContent.h"
#include "content/LaunchSettings.h"
#include "content/body/BodyReport.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace {

constexpr int kFrames = 600 * 60;

void runTenMinutes(benchmark::State& state, const char* scene) {
  // Its own store, so that no player's settings change the run.
  const std::filesystem::path store =
      std::filesystem::temp_directory_path() / "vantorra-bench-store";
  std::filesystem::create_directories(store);
  LaunchSettings launch;
  launch.autoDismiss = true;
  int defeats = 0;
  for (auto _ : state) {
    vt::Engine engine;
    engine.random().setSeed(1);
    engine.store().open(store.string());
    GameContent::registerAll(engine, launch);
    if (!engine.loadSceneNow(scene)) {
      state.SkipWithError("no such scene");
      break;
    }
    for (int frame = 0; frame < kFrames; ++frame) {
      engine.frame(1.0 / 60.0);
      if (frame % 60 == 0 && engine.time().timeScale == 0.0f && BodyReport::defeated(engine)) {
        engine.time().timeScale = 1.0f;
        ++defeats;
      }
    }
    benchmark::DoNotOptimize(engine.time().time);
  }
  state.counters["game_seconds"] = 600.0;
  state.counters["played_on_after_defeat"] = defeats > 0 ? 1.0 : 0.0;
  vt::setLogEnabled(true);
}

void BM_HeadlessStage1TenMinutes(benchmark::State& state) { runTenMinutes(state, "Stage1"); }
BENCHMARK(BM_HeadlessStage1TenMinutes)->Iterations(3)->Unit(benchmark::kSecond);

void BM_HeadlessStage9TenMinutes(benchmark::State& state) { runTenMinutes(state, "Stage9"); }
BENCHMARK(BM_HeadlessStage9TenMinutes)->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace
