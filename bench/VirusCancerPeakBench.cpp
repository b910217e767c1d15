// The simulation step of a virus battle and of a cancer battle held at their peaks. Hepatitis B
// (stage 5): 1,180 to 1,200 living viruses over every organ cell of the body, dead cells
// regrowing and immune losses standing in, so that hosts keep being entered and burst. Cancer (stage 9): 800 cancer cells in
// masses on the organs, thinned by 50 whenever they reach the cap. One iteration is one
// headless frame of 1/60 s; the median and 99th percentile of the frame times are counters.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "FrameTimes.h"
#include "app/RunOptions.h"
#include "body/Baseorgancell.h"
#include "body/Bodycellmanager.h"
#include "content/GameContent.h"
#include "content/battle/BattleContent.h"
#include "pathogens/Antigenmind.h"
#include "pathogens/Canceract.h"
#include "pathogens/VriusGenerality.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/path/PathSystem.h"

namespace {

constexpr int kHepatitis = 2;
constexpr int kCancer = 9;

// A battle scene past its opening: the notice closed, the root placed and commanded.
class PeakBattle {
 public:
  explicit PeakBattle(const char* scene) {
    BattleContent::resetStaticHolders();
    engine_.random().setSeed(1);
    RunOptions options;
    options.headless = true;
    options.autoDismiss = true;
    GameContent::registerAll(engine_, options.launch());
    engine_.loadSceneNow(scene);
    for (int i = 0; i < 180; ++i) engine_.frame(FrameTimes::kFrame);
    mind_ = engine_.find("antigen")->getComponent<Antigenmind>();
  }
  ~PeakBattle() {
    BattleContent::resetStaticHolders();
    vt::setLogEnabled(true);
  }

  vt::Engine& engine() { return engine_; }
  Antigenmind& mind() { return *mind_; }
  int alive(int index) { return static_cast<int>(mind_->antigenlists.at(index).size()); }
  std::vector<vt::Ref<vt::GameObject>> cells() {
    return engine_.find("organs")->getComponent<Bodycellmanager>()->allcelllist;
  }
  // Fills type `index` up to `count` with new pathogens of template `path` on random cells; they
  // register as they start.
  void fill(const char* path, int index, int count) {
    const vt::Template* tmpl = engine_.resources().findTemplate(path);
    std::vector<vt::Ref<vt::GameObject>> all = cells();
    vt::Random& random = engine_.random();
    for (int i = alive(index); i < count; ++i) {
      vt::GameObject& p = engine_.instantiate(*tmpl, &mind_->gameObject());
      const vt::GameObject* cell =
          all[static_cast<size_t>(random.range(0, static_cast<int>(all.size())))].get();
      vt::Vec3 at = cell->transform().position();
      at.z = p.transform().position().z;
      p.transform().setPosition(at);
    }
    engine_.frame(FrameTimes::kFrame);
  }
  // Revives every dead organ cell; returns how many had been burst by viruses.
  int regrow() {
    int burst = 0;
    for (const auto& ref : cells()) {
      Baseorgancell* cell = ref ? ref->getComponent<Baseorgancell>() : nullptr;
      if (cell && cell->iskilled) {
        burst += cell->killcategory == "byvirus" ? 1 : 0;
        cell->lifeController(false, "");
      }
    }
    return burst;
  }
  // Kills living pathogens of `index` (the first in the table) down to `count`, as immune cells
  // would.
  void thin(int index, int count) {
    while (alive(index) > count) {
      mind_->killAntigen(mind_->antigenlists.at(index).first().second.get(), "");
    }
  }

 private:
  vt::Engine engine_;
  Antigenmind* mind_ = nullptr;
};

void BM_BattleStepVirusPeak(benchmark::State& state) {
  PeakBattle battle("Stage5");
  battle.fill("vyigan", kHepatitis, VriusGenerality::MAX_virus);
  // Every second dead cells regrow and the immune losses take the crowd a little below the
  // cap, so that hosts keep being entered and burst. First the crowd finds its hosts.
  constexpr int kHeld = VriusGenerality::MAX_virus - 20;
  for (int s = 0; s < 30; ++s) {
    battle.regrow();
    battle.thin(kHepatitis, kHeld);
    for (int i = 0; i < 60; ++i) battle.engine().frame(FrameTimes::kFrame);
  }
  FrameTimes frames(static_cast<size_t>(state.max_iterations));
  int burst = 0;
  int frame = 0;
  int fewest = VriusGenerality::MAX_virus;
  for (auto _ : state) {
    if (++frame % 60 == 0) {
      state.PauseTiming();
      burst += battle.regrow();
      battle.thin(kHepatitis, kHeld);
      fewest = std::min(fewest, battle.alive(kHepatitis));
      state.ResumeTiming();
    }
    frames.frame(battle.engine());
  }
  frames.report(state);
  int hidden = 0;
  for (const auto& [id, virus] : battle.mind().antigenlists.at(kHepatitis)) {
    hidden += virus && !virus->activeSelf() ? 1 : 0;
  }
  state.counters["viruses"] = battle.alive(kHepatitis);
  state.counters["fewest_viruses"] = fewest;
  state.counters["hidden"] = hidden;
  state.counters["hosts_burst"] = burst;
  state.counters["agents"] =
      static_cast<double>(battle.engine().service<vt::PathSystem>().agentCount());
  state.counters["objects"] = static_cast<double>(battle.engine().scene().liveObjectCount());
}
BENCHMARK(BM_BattleStepVirusPeak)->Iterations(3600)->Unit(benchmark::kMillisecond);

void BM_BattleStepCancerPeak(benchmark::State& state) {
  PeakBattle battle("Stage9");
  battle.fill("cancer", kCancer, Canceract::MAX_cancer - 1);
  for (int i = 0; i < 10 * 60; ++i) battle.engine().frame(FrameTimes::kFrame);
  FrameTimes frames(static_cast<size_t>(state.max_iterations));
  int fewest = Canceract::MAX_cancer;
  int most = 0;
  for (auto _ : state) {
    frames.frame(battle.engine());
    int alive = battle.alive(kCancer);
    fewest = std::min(fewest, alive);
    most = std::max(most, alive);
  }
  frames.report(state);
  state.counters["cancer_cells"] = battle.alive(kCancer);
  state.counters["fewest_cells"] = fewest;
  state.counters["most_cells"] = most;
  state.counters["objects"] = static_cast<double>(battle.engine().scene().liveObjectCount());
}
BENCHMARK(BM_BattleStepCancerPeak)->Iterations(3600)->Unit(benchmark::kMillisecond);

}  // namespace
