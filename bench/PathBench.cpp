// 100 path searches between random walkable points across the whole stand-in map in one
// batch: the engine's planner against a textbook A*, in one binary so the ratio is measured in
// one run.
#include <benchmark/benchmark.h>

#include <random>
#include <utility>
#include <vector>

#include "BodyMapMask.h"
#include "TextbookAStar.h"
#include "platform/path/GridPathFinder.h"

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

}  // namespace
