// 100 path searches between random walkable points across the whole stand-in map in one
// batch: the engine's planner against a textbook A*, in one binary so the ratio is measured in
// one run.
#include <benchmark/benchmark.h>

#include <random>
#include <utility>
#include <vector>

#include "BodyMapMask.h"
#include "TextbookAStar.h"
#include "platform/core/Engine.h"
#include "platform/path/GridPathFinder.h"
#include "platform/path/PathAgent.h"
#include "platform/path/PathSystem.h"

namespace {

struct Batch {
  vt::PathGrid grid = bodyMapGrid();
  std::vector<std::pair<int, int>> pairs;  // start and goal cells, walkable, same region

  Batch() {
    std::mt19937 random(2024);
    std::uniform_int_distribution<int> pick(0, grid.cellCount() - 1);
    auto walkableCell = [&] {
      for (;;) {
        int c = pick(random);
        if (grid.walkable(c)) return c;
      }
    };
    while (pairs.size() < 100) {
      int a = walkableCell();
      int b = walkableCell();
      if (grid.region(a) == grid.region(b)) pairs.emplace_back(a, b);
    }
  }
};

const Batch& batch() {
  static const Batch b;
  return b;
}

void BM_PathBurst100(benchmark::State& state) {
  const Batch& b = batch();
  vt::GridPathFinder finder;
  std::vector<vt::Vec2> path;
  int straight = 0;
  size_t points = 0;
  for (auto _ : state) {
    straight = 0;
    points = 0;
    for (auto [from, to] : b.pairs) {
      auto result = finder.plan(b.grid, b.grid.cellCenter(from), b.grid.cellCenter(to), path);
      straight += result.straight;
      points += path.size();
      benchmark::DoNotOptimize(path.data());
    }
  }
  state.counters["straight"] = straight;
  state.counters["waypoints"] = static_cast<double>(points);
}
BENCHMARK(BM_PathBurst100)->Unit(benchmark::kMillisecond);

void BM_PathBurst100Textbook(benchmark::State& state) {
  const Batch& b = batch();
  std::vector<int> cells;
  size_t points = 0;
  for (auto _ : state) {
    points = 0;
    for (auto [from, to] : b.pairs) {
      textbookAStar(b.grid, from, to, cells);
      points += cells.size();
      benchmark::DoNotOptimize(cells.data());
    }
  }
  state.counters["cells"] = static_cast<double>(points);
}
BENCHMARK(BM_PathBurst100Textbook)->Unit(benchmark::kMillisecond);

// 1,400 agents (the peak battle's pathogens and immune cells) walking the stand-in map with
// local avoidance, each sent to a new random point when it arrives: the cost of one frame of
// the path system (plans under the budget, movement, arrivals).
void BM_PathAgents1400Frame(benchmark::State& state) {
  const Batch& b = batch();
  vt::Engine engine;
  vt::PathSystem& paths = engine.service<vt::PathSystem>();
  paths.setGrid(b.grid);
  std::mt19937 random(5);
  std::uniform_int_distribution<int> pick(0, b.grid.cellCount() - 1);
  auto walkablePoint = [&] {
    for (;;) {
      int c = pick(random);
      if (b.grid.walkable(c)) return b.grid.cellCenter(c);
    }
  };
  for (int i = 0; i < 1400; ++i) {
    vt::GameObject& o = engine.createObject(i < 1200 ? "b_lianqiu" : "Macrophages");
    vt::Vec2 p = walkablePoint();
    o.transform().setPosition({p.x, p.y, 0.0f});
    auto& agent = o.addComponent<vt::PathAgent>();
    agent.maxSpeed = i < 1200 ? 0.4f : 1.2f;
    agent.onReached = [&](vt::PathAgent& a) {
      vt::Vec2 next = walkablePoint();
      a.setDestination({next.x, next.y, 0.0f});
    };
    vt::Vec2 to = walkablePoint();
    agent.setDestination({to.x, to.y, 0.0f});
  }
  for (int i = 0; i < 120; ++i) engine.frame(1.0 / 60.0);  // plans made, crowds formed
  int searches = 0;
  for (auto _ : state) {
    paths.afterUpdate(1.0f / 60.0f);
    searches += paths.lastFrameSearches();
  }
  state.counters["searches_per_frame"] =
      static_cast<double>(searches) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PathAgents1400Frame)->Unit(benchmark::kMicrosecond);

}  // namespace
