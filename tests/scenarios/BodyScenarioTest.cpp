// Whole battles headless, watched from the body's side: an unattended stage is lost through an
// organ, the run's report tells how, and while organs regenerate the alive counters stay exact.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "BattleBooks.h"
#include "ScenarioRun.h"
#include "body/Baseorgancell.h"
#include "body/Bodycellmanager.h"
#include "body/Mindcontroller.h"
#include "content/GameContent.h"
#include "content/battle/BattleContent.h"
#include "content/body/BodyReport.h"
#include "core/Globaldatas.h"
#include "frontend/Diepanlcontroller.h"
#include "platform/core/Log.h"

namespace {

class BodyScenario : public testing::Test {
 protected:
  BodyScenario() { BattleContent::resetStaticHolders(); }
  ~BodyScenario() override {
    BattleContent::resetStaticHolders();
    vt::setLogEnabled(true);
  }

  static RunOptions stage1(unsigned seed) {
    RunOptions options;
    options.scene = "Stage1";
    options.seed = seed;
    options.autoDismiss = true;
    return options;
  }
};

TEST_F(BodyScenario, AnUnattendedStage1IsLostThroughAnOrganWithinFifteenMinutes) {
  const std::set<std::string> causes{"器官触发者心脏", "器官触发者肺", "器官触发者肝脏",
                                     "器官触发者肾脏", "器官触发者胃", "器官触发者肠道",
                                     "器官触发者大脑"};
  for (unsigned seed : {1u, 2u}) {
    SCOPED_TRACE(seed);
    BattleContent::resetStaticHolders();
    ScenarioRun run(stage1(seed));
    ASSERT_TRUE(run.load());
    vt::Engine& engine = run.engine();
    int lostat = 0;
    run.seconds(900, [&](int second) {
      if (BodyReport::defeated(engine)) lostat = second;
      return lostat == 0;
    });
    ASSERT_GT(lostat, 0) << "still alive after 900 s";

    nlohmann::json report;
    GameContent::fillReport(engine, report);
    EXPECT_EQ(report["outcome"], "defeat");
    EXPECT_TRUE(causes.count(report["defeat_cause"].get<std::string>()));
    const double time = report["defeat_time"].get<double>();
    EXPECT_GT(time, 30.0);
    EXPECT_LT(time, 900.0);
    EXPECT_FALSE(report["symptoms"].empty());
    EXPECT_GT(report["temperature"].get<double>(), 36.5);

    // The battle stands still behind the defeat panel.
    const double frozen = engine.time().time;
    run.frames(120);
    EXPECT_EQ(engine.time().time, frozen);
    EXPECT_NE(engine.find("Canvas")->findChild("diepanel"), nullptr);
    // The panel still lets the player leave after its 5 s, counted in real time.
    run.frames(60 * 6);
    const auto* panel = engine.find("Canvas")->getComponentInChildren<Diepanlcontroller>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->enableclick);
  }
}

// Dead organ cells of the battle.
int deadCells(const Bodycellmanager& body) {
  int n = 0;
  for (const auto& ref : body.allcelllist) {
    const vt::GameObject* cell = ref.get();
    if (cell && cell->getComponent<Baseorgancell>()->iskilled) ++n;
  }
  return n;
}

TEST_F(BodyScenario, TenMinutesOfRegeneratingOrgansKeepEveryAliveCounterExact) {
  ScenarioRun run(stage1(3));
  ASSERT_TRUE(run.load());
  vt::Engine& engine = run.engine();
  const Bodycellmanager& body = *engine.find("organs")->getComponent<Bodycellmanager>();
  int revived = 0;
  int lastdead = 0;
  run.seconds(600, [&](int) {
    // Played on past a defeat, so the organs go on dying and regenerating for ten minutes.
    if (BodyReport::defeated(engine)) engine.time().timeScale = 1.0f;
    checkOrganCounters(engine);
    const int dead = deadCells(body);
    if (dead < lastdead) revived += lastdead - dead;
    lastdead = dead;
    return !HasFailure();
  });
  // Regeneration did bring cells back (seen whenever a second ended with fewer dead cells).
  EXPECT_GT(revived, 0);
}

}  // namespace
