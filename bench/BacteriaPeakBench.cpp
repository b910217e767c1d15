// The simulation step of a streptococcus battle held at its peak, without and with immune cells:
// 600 living bacteria (200 free, 400 in four groups that march and attack), every organ cell of the
// body, projectiles in flight. One iteration is one headless frame of 1/60 s; the median and 99th
// percentile of the frame times are reported as counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "FrameTimes.h"
#include "app/RunOptions.h"
#include "content/GameContent.h"
#include "content/battle/BattleContent.h"
#include "control/Thecelltable.h"
#include "core/Globaldatas.h"
#include "immune/lymphbig.h"
#include "pathogens/Antigenmind.h"
#include "pathogens/GroupController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/path/PathSystem.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kStreptococcus = 5;

int marchingGroups(const Antigenmind& mind) {
  int n = 0;
  for (const auto& group : mind.grouplistmgr) {
    const std::string& state = group->getComponent<GroupController>()->currentstate;
    n += state == "pathfinding" || state == "attacking" ? 1 : 0;
  }
  return n;
}

// Fills the battle up to the cap: the newcomers stand on random cells of the streptococcus's
// organs and register as they start, the free list first, then the groups.
void seedBacteria(vt::Engine& engine, Antigenmind& mind) {
  const vt::Template* streptococcus = engine.resources().findTemplate("lianqiu");
  std::vector<vt::Ref<vt::GameObject>> cells = mind.lungcelllist;
  cells.insert(cells.end(), mind.heartcelllist.begin(), mind.heartcelllist.end());
  vt::Random& random = engine.random();
  int missing =
      Globaldatas::MAX_bacteria - static_cast<int>(mind.antigenlists.at(kStreptococcus).size());
  for (int i = 0; i < missing; ++i) {
    vt::GameObject& bacterium = engine.instantiate(*streptococcus, &mind.gameObject());
    const vt::GameObject* cell =
        cells[static_cast<size_t>(random.range(0, static_cast<int>(cells.size())))].get();
    bacterium.transform().setPosition(cell->transform().position());
  }
}

// Times one frame per iteration and reports the median and 99th percentile.
void measureFrames(benchmark::State& state, vt::Engine& engine) {
  FrameTimes frames(static_cast<size_t>(state.max_iterations));
  for (auto _ : state) frames.frame(engine);
  frames.report(state);
}

// Stage1 at its bacterial peak: the notice closed, the colony filled up to the cap and every
// group of the type out.
Antigenmind& peakBattle(vt::Engine& engine) {
  engine.random().setSeed(1);
  RunOptions options;
  options.headless = true;
  options.autoDismiss = true;
  GameContent::registerAll(engine, options.launch());
  engine.loadSceneNow("Stage1");
  // The notice closes and the root is placed within the first seconds.
  for (int i = 0; i < 180; ++i) engine.frame(kFrame);
  Antigenmind& mind = *engine.find("antigen")->getComponent<Antigenmind>();
  seedBacteria(engine, mind);
  // Until every group of the type has gathered and set off (at most five minutes).
  for (int i = 0; i < 5 * 60 * 60 && marchingGroups(mind) < 4; ++i) engine.frame(kFrame);
  return mind;
}

void BM_BattleStepBacteriaPeak(benchmark::State& state) {
  BattleContent::resetStaticHolders();
  {
    // The persistent store stays in memory: nothing here is kept.
    vt::Engine engine;
    Antigenmind& mind = peakBattle(engine);
    measureFrames(state, engine);
    state.counters["bacteria"] = static_cast<double>(mind.antigenlists.at(kStreptococcus).size());
    state.counters["groups_out"] = marchingGroups(mind);
    state.counters["agents"] = static_cast<double>(engine.service<vt::PathSystem>().agentCount());
    state.counters["objects"] = static_cast<double>(engine.scene().liveObjectCount());
  }
  BattleContent::resetStaticHolders();
  vt::setLogEnabled(true);
}
BENCHMARK(BM_BattleStepBacteriaPeak)->Iterations(3600)->Unit(benchmark::kMillisecond);

// The same peak with 200 immune cells raised by the lymph node and standing among the
// bacteria on the lungs and the heart, each with its detection area: 60 macrophages, 60
// natural killers, 20 dendritic cells, 40 B cells that know the streptococcus and 20 T cells.
void BM_BattleStepImmunePeak(benchmark::State& state) {
  BattleContent::resetStaticHolders();
  {
    vt::Engine engine;
    Antigenmind& mind = peakBattle(engine);
    lymphbig& lymph = *engine.find("lymph")->getComponent<lymphbig>();
    lymph.analyseMHCTogenerateBT("MHC_b_lianqiu+common");
    std::vector<vt::Ref<vt::GameObject>> cells = mind.lungcelllist;
    cells.insert(cells.end(), mind.heartcelllist.begin(), mind.heartcelllist.end());
    const std::array<std::pair<int, int>, 5> kinds{{{0, 60}, {1, 60}, {2, 20}, {3, 40}, {4, 20}}};
    vt::GameObject& camp = *engine.find("thecell");
    for (const auto& [index, count] : kinds) {
      for (int i = 0; i < count; ++i) {
        lymph.generate(index);
        vt::GameObject* cell = camp.children().back();
        const vt::GameObject* spot =
            cells[static_cast<size_t>(engine.random().range(0, static_cast<int>(cells.size())))]
                .get();
        cell->transform().setPosition(spot->transform().position());
      }
    }
    engine.frame(kFrame);
    Thecelltable& book = *camp.getComponent<Thecelltable>();
    state.counters["immune_start"] = static_cast<double>(book.aliveimcelllist.size());
    measureFrames(state, engine);
    state.counters["immune_end"] = static_cast<double>(book.aliveimcelllist.size());
    state.counters["bacteria"] = static_cast<double>(mind.antigenlists.at(kStreptococcus).size());
    state.counters["objects"] = static_cast<double>(engine.scene().liveObjectCount());
  }
  BattleContent::resetStaticHolders();
  vt::setLogEnabled(true);
}
BENCHMARK(BM_BattleStepImmunePeak)->Iterations(3600)->Unit(benchmark::kMillisecond);

}  // namespace
