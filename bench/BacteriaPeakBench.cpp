// The simulation step of a streptococcus battle held at its peak, without and with immune cells:
// 600 living bacteria (200 free, 400 in four groups that march and attack), every organ cell of
// the body (dead ones regrow every second, so the battle lives), projectiles in flight. One
// iteration is one headless frame of 1/60 s; the median and 99th percentile of the frame times
// are reported as counters, beside the counts the battle ran at. A battle lost or paused skips
// the benchmark with the reason.
//
// The scaling benchmark holds the immune peak at 25 %, 50 %, 100 % and 200 % of its population
// (bacteria and immune cells alike; at 200 % the benchmark seeds past the bacteria's cap,
// which only stops births) and reports the cost per frame for each 100 units.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "PeakBattle.h"
#include "control/Thecelltable.h"
#include "core/Globaldatas.h"
#include "immune/lymphbig.h"
#include "pathogens/Antigenmind.h"
#include "pathogens/GroupController.h"
#include "platform/core/Engine.h"

namespace {

constexpr int kStreptococcus = 5;
constexpr int kImmunePeak = 200;

int marchingGroups(const Antigenmind& mind) {
  int n = 0;
  for (const auto& group : mind.grouplistmgr) {
    const std::string& state = group->getComponent<GroupController>()->currentstate;
    n += state == "pathfinding" || state == "attacking" ? 1 : 0;
  }
  return n;
}

std::vector<vt::Ref<vt::GameObject>> lungsAndHeart(const Antigenmind& mind) {
  std::vector<vt::Ref<vt::GameObject>> cells = mind.lungcelllist;
  cells.insert(cells.end(), mind.heartcelllist.begin(), mind.heartcelllist.end());
  return cells;
}

// Stage1 at its bacterial peak: the colony filled up to `bacteria` on the lungs and the heart
// (the free list first, then the groups) and every group of the type out (at most five
// minutes). False when the battle was lost on the way.
bool peakBattle(benchmark::State& state, PeakBattle& battle, int bacteria) {
  battle.fill("lianqiu", kStreptococcus, bacteria, lungsAndHeart(battle.mind()));
  return battle.warm(
      state, 5 * 60 * 60, [&battle] { battle.regrow(); },
      [&battle] { return marchingGroups(battle.mind()) >= 4; });
}

void BM_BattleStepBacteriaPeak(benchmark::State& state) {
  PeakBattle battle("Stage1");
  if (!peakBattle(state, battle, Globaldatas::MAX_bacteria)) return;
  state.counters["bacteria_start"] = battle.alive(kStreptococcus);
  battle.measure(state, [&battle] { battle.regrow(); });
  state.counters["bacteria"] = battle.alive(kStreptococcus);
  state.counters["groups_out"] = marchingGroups(battle.mind());
}
BENCHMARK(BM_BattleStepBacteriaPeak)->Iterations(3600)->Unit(benchmark::kMillisecond);

// The kinds the lymph node raises (its generate index) and their shares of the immune crowd:
// 60 macrophages, 60 natural killers, 20 dendritic cells, 40 B cells that know the
// streptococcus and 20 T cells in every 200.
constexpr std::array<std::pair<int, int>, 5> kKinds{{{0, 60}, {1, 60}, {2, 20}, {3, 40}, {4, 20}}};

// Raises immune cells at the lymph node until each kind has its share of `total`, and stands
// each newcomer on a random cell of the lungs or the heart, among the bacteria.
void raiseImmune(PeakBattle& battle, int total) {
  vt::Engine& engine = battle.engine();
  lymphbig& lymph = *engine.find("lymph")->getComponent<lymphbig>();
  vt::GameObject& camp = *engine.find("thecell");
  const std::vector<vt::Ref<vt::GameObject>> spots = lungsAndHeart(battle.mind());
  // The names the node gives each kind.
  static constexpr std::array<const char*, 5> kNames{"Macrophages", "naturalkiller", "Dendritic",
                                                     "Bcell", "Tcell"};
  std::array<int, 5> have{};
  for (const vt::Ref<vt::GameObject>& cell : camp.getComponent<Thecelltable>()->aliveimcelllist) {
    if (cell == nullptr) continue;
    for (size_t k = 0; k < kNames.size(); ++k) have[k] += cell->name() == kNames[k] ? 1 : 0;
  }
  for (size_t k = 0; k < kKinds.size(); ++k) {
    int wanted = kKinds[k].second * total / kImmunePeak;
    for (int i = have[k]; i < wanted; ++i) {
      lymph.generate(kKinds[k].first);
      vt::GameObject* cell = camp.children().back();
      const vt::GameObject* spot =
          spots[static_cast<size_t>(engine.random().range(0, static_cast<int>(spots.size())))]
              .get();
      cell->transform().setPosition(spot->transform().position());
    }
  }
}

int immuneAlive(PeakBattle& battle) {
  const Thecelltable& book = *battle.engine().find("thecell")->getComponent<Thecelltable>();
  return static_cast<int>(book.aliveimcelllist.size());
}

// The peak with `percent` % of its population: 600 bacteria and 200 immune cells at 100 %.
// Every second (untimed) dead organ cells regrow and both crowds are brought back to their
// numbers, so the population measured is the one asked for.
void immunePeak(benchmark::State& state, int percent) {
  const int bacteria = Globaldatas::MAX_bacteria * percent / 100;
  const int immune = kImmunePeak * percent / 100;
  PeakBattle battle("Stage1");
  if (!peakBattle(state, battle, std::max(bacteria, 1))) return;
  battle.thin(kStreptococcus, bacteria);
  battle.engine().find("lymph")->getComponent<lymphbig>()->analyseMHCTogenerateBT(
      "MHC_b_lianqiu+common");
  raiseImmune(battle, immune);
  if (!battle.warm(state, 1, {})) return;
  state.counters["immune_start"] = immuneAlive(battle);
  state.counters["bacteria_start"] = battle.alive(kStreptococcus);
  int fewestImmune = immune;
  int fewestBacteria = bacteria;
  battle.measure(state, [&] {
    fewestImmune = std::min(fewestImmune, immuneAlive(battle));
    fewestBacteria = std::min(fewestBacteria, battle.alive(kStreptococcus));
    battle.regrow();
    battle.thin(kStreptococcus, bacteria);
    battle.fill("lianqiu", kStreptococcus, bacteria, lungsAndHeart(battle.mind()));
    raiseImmune(battle, immune);
  });
  state.counters["immune_end"] = immuneAlive(battle);
  state.counters["bacteria_end"] = battle.alive(kStreptococcus);
  state.counters["fewest_immune"] = fewestImmune;
  state.counters["fewest_bacteria"] = fewestBacteria;
  state.counters["units"] = bacteria + immune;
  if (state.counters.count("median_ms") > 0 && bacteria + immune > 0) {
    state.counters["median_ms_per_100_units"] =
        state.counters["median_ms"] * 100.0 / (bacteria + immune);
  }
}

// 200 immune cells raised by the lymph node standing among the 600 bacteria on the lungs and
// the heart, each with its detection area.
void BM_BattleStepImmunePeak(benchmark::State& state) { immunePeak(state, 100); }
BENCHMARK(BM_BattleStepImmunePeak)->Iterations(3600)->Unit(benchmark::kMillisecond);

void BM_BattleStepImmuneScale(benchmark::State& state) {
  immunePeak(state, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_BattleStepImmuneScale)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Iterations(1200)
    ->Unit(benchmark::kMillisecond);

}  // namespace
