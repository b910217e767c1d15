#include "PeakBattle.h"

#include "FrameTimes.h"
#include "LivingBattle.h"
#include "app/RunOptions.h"
#include "body/Baseorgancell.h"
#include "body/Bodycellmanager.h"
#include "content/GameContent.h"
#include "content/battle/BattleContent.h"
#include "pathogens/Antigenmind.h"
#include "platform/core/Log.h"

PeakBattle::PeakBattle(const char* scene) {
  BattleContent::resetStaticHolders();
  engine_.random().setSeed(1);
  RunOptions options;
  options.headless = true;
  options.autoDismiss = true;
  // The persistent store stays in memory: nothing here is kept.
  GameContent::registerAll(engine_, options.launch());
  engine_.loadSceneNow(scene);
  for (int i = 0; i < 180; ++i) engine_.frame(kFrame);
  mind_ = engine_.find("antigen")->getComponent<Antigenmind>();
}

PeakBattle::~PeakBattle() {
  BattleContent::resetStaticHolders();
  vt::setLogEnabled(true);
}

int PeakBattle::alive(int index) const {
  return static_cast<int>(mind_->antigenlists.at(index).size());
}

std::vector<vt::Ref<vt::GameObject>> PeakBattle::cells() {
  return engine_.find("organs")->getComponent<Bodycellmanager>()->allcelllist;
}

void PeakBattle::fill(const char* path, int index, int count,
                      std::vector<vt::Ref<vt::GameObject>> on) {
  const vt::Template* tmpl = engine_.resources().findTemplate(path);
  if (on.empty()) on = cells();
  vt::Random& random = engine_.random();
  for (int i = alive(index); i < count; ++i) {
    vt::GameObject& p = engine_.instantiate(*tmpl, &mind_->gameObject());
    const vt::GameObject* cell =
        on[static_cast<size_t>(random.range(0, static_cast<int>(on.size())))].get();
    vt::Vec3 at = cell->transform().position();
    at.z = p.transform().position().z;
    p.transform().setPosition(at);
  }
}

void PeakBattle::thin(int index, int count) {
  while (alive(index) > count) {
    mind_->killAntigen(mind_->antigenlists.at(index).first().second.get(), "");
  }
}

int PeakBattle::regrow() {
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

bool PeakBattle::warm(benchmark::State& state, int frames, const std::function<void()>& upkeep,
                      const std::function<bool()>& done, int every) {
  for (int i = 0; i < frames && !(done && done()); ++i) {
    if (i % every == 0 && upkeep) upkeep();
    if (!LivingBattle::play(state, engine_, 1)) {
      state.counters["lost_at_warm_up_frame"] = i;
      return false;
    }
  }
  return true;
}

void PeakBattle::measure(benchmark::State& state, const std::function<void()>& upkeep, int every) {
  FrameTimes frames(static_cast<size_t>(state.max_iterations));
  int frame = 0;
  for (auto _ : state) {
    if (++frame % every == 0 && upkeep) {
      state.PauseTiming();
      upkeep();
      state.ResumeTiming();
    }
    frames.frame(engine_);
    if (std::string why = LivingBattle::notLiving(engine_); !why.empty()) {
      state.SkipWithError(why.c_str());
      break;
    }
  }
  frames.report(state);
  LivingBattle::reportCounts(state, engine_);
}
