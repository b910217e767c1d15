// The simulation step of a virus battle and of a cancer battle held at their peaks. Hepatitis B
// (stage 5): 1,180 to 1,200 living viruses over every organ cell of the body, dead cells
// regrowing and immune losses standing in, so that hosts keep being entered and burst. Cancer
// (stage 9): 750 to 800 cancer cells in masses on the organs, thinned by 50 whenever they
// reach the cap and growing back, dead organ cells regrowing so that the battle lives. One
// iteration is one headless frame of 1/60 s; the median and 99th percentile of the frame times
// are counters, beside the counts the battle ran at. A battle lost or paused skips the
// benchmark with the reason.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <vector>

#include "PeakBattle.h"
#include "body/mindcellstatus.h"
#include "pathogens/Antigenmind.h"
#include "pathogens/Canceract.h"
#include "pathogens/VriusGenerality.h"
#include "platform/core/Engine.h"

namespace {

constexpr int kHepatitis = 2;
constexpr int kCancer = 9;

void BM_BattleStepVirusPeak(benchmark::State& state) {
  PeakBattle battle("Stage5");
  battle.fill("vyigan", kHepatitis, VriusGenerality::MAX_virus);
  // Every second dead cells regrow and the immune losses take the crowd a little below the
  // cap, so that hosts keep being entered and burst. First the crowd finds its hosts.
  constexpr int kHeld = VriusGenerality::MAX_virus - 20;
  int burst = 0;
  int fewest = VriusGenerality::MAX_virus;
  auto upkeep = [&] {
    burst += battle.regrow();
    battle.thin(kHepatitis, kHeld);
    fewest = std::min(fewest, battle.alive(kHepatitis));
  };
  if (!battle.warm(state, 30 * 60, upkeep)) return;
  burst = 0;
  fewest = VriusGenerality::MAX_virus;
  battle.measure(state, upkeep);
  int hidden = 0;
  for (const auto& [id, virus] : battle.mind().antigenlists.at(kHepatitis)) {
    hidden += virus && !virus->activeSelf() ? 1 : 0;
  }
  state.counters["viruses"] = battle.alive(kHepatitis);
  state.counters["fewest_viruses"] = fewest;
  state.counters["hidden"] = hidden;
  state.counters["hosts_burst"] = burst;
}
BENCHMARK(BM_BattleStepVirusPeak)->Iterations(3600)->Unit(benchmark::kMillisecond);

void BM_BattleStepCancerPeak(benchmark::State& state) {
  PeakBattle battle("Stage9");
  // On the body's organs but the brain, where a mass ends the battle at once.
  std::vector<vt::Ref<vt::GameObject>> organs;
  for (const vt::Ref<vt::GameObject>& cell : battle.cells()) {
    if (cell && cell->getComponent<mindcellstatus>() == nullptr) organs.push_back(cell);
  }
  // Where each living cell stood a second ago: the masses move when cells are born, pushed
  // apart or migrate.
  std::map<int, vt::Vec2> stood;
  int fewest = Canceract::MAX_cancer;
  int most = 0;
  long moved = 0;
  int seconds = 0;
  // The cells crush the organ cells they land on: dead ones regrow every frame, and the masses
  // are looked at every second.
  int tick = 0;
  auto upkeep = [&] {
    battle.regrow();
    if (++tick % 60 != 0) return;
    std::map<int, vt::Vec2> now;
    for (const auto& [id, cell] : battle.mind().antigenlists.at(kCancer)) {
      if (cell == nullptr) continue;
      vt::Vec2 at = cell->transform().position().xy();
      now[id] = at;
      auto before = stood.find(id);
      moved += before == stood.end() || !(before->second == at) ? 1 : 0;
    }
    stood.swap(now);
    ++seconds;
  };
  // Seeded a few dozen a frame: each cell crushes the organ cells under it 0.6 s after it comes
  // into play, and hundreds crushing within one frame would take the lungs below their last
  // band before the next regrowth.
  constexpr int kSeedsPerFrame = 40;
  for (int seeded = 0; seeded < Canceract::MAX_cancer - 1;) {
    seeded = std::min(seeded + kSeedsPerFrame, Canceract::MAX_cancer - 1);
    battle.fill("cancer", kCancer, seeded, organs);
    if (!battle.warm(state, 1, upkeep, {}, 1)) return;
  }
  if (!battle.warm(state, 10 * 60, upkeep, {}, 1)) return;
  moved = 0;
  seconds = 0;
  battle.measure(
      state,
      [&] {
        upkeep();
        fewest = std::min(fewest, battle.alive(kCancer));
        most = std::max(most, battle.alive(kCancer));
      },
      1);
  state.counters["cancer_cells"] = battle.alive(kCancer);
  state.counters["fewest_cells"] = fewest;
  state.counters["most_cells"] = most;
  state.counters["cells_moved_per_second"] = seconds > 0 ? static_cast<double>(moved) / seconds : 0;
}
BENCHMARK(BM_BattleStepCancerPeak)->Iterations(3600)->Unit(benchmark::kMillisecond);

}  // namespace
