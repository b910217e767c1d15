// The headless budgets. Ten minutes of game time of a living campaign battle (seed 1, its
// opening notice closed as a player would), start-up and content included, at the headless
// run's fixed 1/60 s frames: the first stage (bacteria, budget 1.0 s) and the cancer stage (up
// to 800 cells, budget 1.5 s). Unattended, a stage is lost within minutes; here its dead organ
// cells regrow every second, as a defended body's would, and a battle that is lost or paused
// all the same skips the benchmark with the reason.
//
// Also: the peak memory of a process running a ten-minute headless battle (budget 48 MB), and
// the main menu's first headless frame from a standing start (budget 150 ms).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "LivingBattle.h"
#include "body/Baseorgancell.h"
#include "body/Bodycellmanager.h"
#include "content/GameContent.h"
#include "content/LaunchSettings.h"
#include "content/battle/BattleContent.h"
#include "content/menus/FaceScreen.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

extern char** environ;

namespace {

constexpr int kFrames = 600 * 60;

std::filesystem::path benchStore() {
  // Its own store, so that no player's settings change the run.
  std::filesystem::path store = std::filesystem::temp_directory_path() / "vantorra-bench-store";
  std::filesystem::create_directories(store);
  return store;
}

void regrow(vt::Engine& engine) {
  vt::GameObject* organs = engine.find("organs");
  if (organs == nullptr) return;
  for (const auto& ref : organs->getComponent<Bodycellmanager>()->allcelllist) {
    Baseorgancell* cell = ref ? ref->getComponent<Baseorgancell>() : nullptr;
    if (cell && cell->iskilled) cell->lifeController(false, "");
  }
}

// This process's peak resident memory in MB (VmHWM: the address space's own high-water mark,
// which, unlike the rusage figure, does not carry the spawning process's over an exec).
double processPeakMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0.0;
}

void runTenMinutes(benchmark::State& state, const char* scene) {
  const std::filesystem::path store = benchStore();
  LaunchSettings launch;
  launch.autoDismiss = true;
  for (auto _ : state) {
    BattleContent::resetStaticHolders();
    vt::Engine engine;
    engine.random().setSeed(1);
    engine.store().open(store.string());
    GameContent::registerAll(engine, launch);
    if (!engine.loadSceneNow(scene)) {
      state.SkipWithError("no such scene");
      break;
    }
    std::string why;
    for (int frame = 0; frame < kFrames && why.empty(); ++frame) {
      if (frame % 60 == 0) regrow(engine);
      engine.frame(1.0 / 60.0);
      // The opening notice pauses the game until it has been closed.
      if (frame > 180) why = LivingBattle::notLiving(engine);
    }
    if (!why.empty()) {
      state.SkipWithError(why.c_str());
      break;
    }
    LivingBattle::reportCounts(state, engine);
    benchmark::DoNotOptimize(engine.time().time);
  }
  BattleContent::resetStaticHolders();
  state.counters["game_seconds"] = 600.0;
  state.counters["process_peak_mb"] = processPeakMegabytes();
  vt::setLogEnabled(true);
}

void BM_HeadlessStage1TenMinutes(benchmark::State& state) { runTenMinutes(state, "Stage1"); }
BENCHMARK(BM_HeadlessStage1TenMinutes)->Iterations(3)->Unit(benchmark::kSecond);

void BM_HeadlessStage9TenMinutes(benchmark::State& state) { runTenMinutes(state, "Stage9"); }
BENCHMARK(BM_HeadlessStage9TenMinutes)->Iterations(3)->Unit(benchmark::kSecond);

// A fresh process of this benchmark runs the ten-minute benchmark of `scene` above (its three
// runs one after the other); the counter is that process's peak resident memory, as it
// reports it.
void peakMemory(benchmark::State& state, const char* scene) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) {
    state.SkipWithError("cannot find this benchmark's own program");
    return;
  }
  const std::filesystem::path out =
      std::filesystem::temp_directory_path() / ("vantorra-bench-memory-" + std::string(scene));
  std::vector<std::string> args{
      self.string(), "--benchmark_filter=^BM_Headless" + std::string(scene) + "TenMinutes/",
      "--benchmark_out=" + out.string(), "--benchmark_out_format=json"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  double peak = 0.0;
  for (auto _ : state) {
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), environ) != 0) {
      state.SkipWithError("cannot start the benchmark's own program");
      break;
    }
    int status = 0;
    bool exited =
        waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::ifstream in(out);
    nlohmann::json result = nlohmann::json::parse(in, nullptr, false);
    const nlohmann::json* run =
        result.is_object() && result.contains("benchmarks") && !result["benchmarks"].empty()
            ? &result["benchmarks"][0]
            : nullptr;
    if (!exited || run == nullptr || run->value("error_occurred", false)) {
      state.SkipWithError("the ten-minute battle did not run to its end");
      break;
    }
    peak = std::max(peak, run->value("process_peak_mb", 0.0));
  }
  posix_spawn_file_actions_destroy(&quiet);
  std::filesystem::remove(out, error);
  state.counters["peak_mb"] = peak;
}

void BM_PeakMemoryStage1TenMinutes(benchmark::State& state) { peakMemory(state, "Stage1"); }
BENCHMARK(BM_PeakMemoryStage1TenMinutes)->Iterations(1)->Unit(benchmark::kSecond);

void BM_PeakMemoryStage9TenMinutes(benchmark::State& state) { peakMemory(state, "Stage9"); }
BENCHMARK(BM_PeakMemoryStage9TenMinutes)->Iterations(1)->Unit(benchmark::kSecond);

// From nothing to the main menu's first frame, as a headless run starts: the engine, the
// game's content, the menu scene and one frame.
void BM_MainMenuFirstFrameHeadless(benchmark::State& state) {
  const std::filesystem::path store = benchStore();
  LaunchSettings launch;
  for (auto _ : state) {
    BattleContent::resetStaticHolders();
    auto begin = std::chrono::steady_clock::now();
    {
      vt::Engine engine;
      engine.random().setSeed(1);
      engine.store().open(store.string());
      vt::HeadlessBackend backend;
      backend.attach(engine);
      GameContent::registerAll(engine, launch);
      engine.loadSceneNow(FaceScreen::kName);
      engine.frame(1.0 / 60.0);
      benchmark::DoNotOptimize(engine.time().frameCount);
      // Tearing the engine down is not part of the start.
      state.SetIterationTime(
          std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
  }
  BattleContent::resetStaticHolders();
  vt::setLogEnabled(true);
}
BENCHMARK(BM_MainMenuFirstFrameHeadless)
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
