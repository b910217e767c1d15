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
#include "content/body/DefeatPanel.h"
#include "core/Battlepause.h"
#include "core/Language.h"
#include "core/Globaldatas.h"
#include "frontend/Diepanlcontroller.h"
#include "pathogens/Antigenmind.h"
#include "platform/ui/Text.h"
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

    // The card names the organ that failed, in the player's language.
    vt::GameObject* diepanel = engine.find("Canvas")->findChild("diepanel");
    ASSERT_NE(diepanel, nullptr);
    const std::string cause = report["defeat_cause"].get<std::string>();
    EXPECT_EQ(diepanel->findChild("card/cause")->getComponent<vt::Text>()->text,
              DefeatPanel::causeLine(cause));
    EXPECT_NE(DefeatPanel::causeLine(cause).find(
                  Language::getTextTranslate(std::string(DefeatPanel::findCause(cause)->name))),
              std::string::npos);

    // The battle goes on behind the defeat panel, but a lost battle stays lost and its totals
    // keep the moment of the defeat.
    const double lostAt = engine.time().time;
    Antigenmind& mind = *engine.find("antigen")->getComponent<Antigenmind>();
    for (vt::GameObject* pathogen : engine.findWithTag("virus")) mind.killAntigen(pathogen, "");
    mind.victoryJudge(mind.livingcounts());
    run.frames(120);
    EXPECT_GT(engine.time().time, lostAt + 1.9);
    EXPECT_FALSE(mind.haswin) << "no victory after the defeat";
    nlohmann::json later;
    GameContent::fillReport(engine, later);
    EXPECT_EQ(later["totals"], report["totals"]);
    EXPECT_EQ(later["defeat_time"], report["defeat_time"]);
    EXPECT_EQ(later["outcome"], "defeat");
    // The panel lets the player leave after its 5 s, counted in frame time: a paused game
    // does not bring them nearer.
    const auto* panel = diepanel->getComponent<Diepanlcontroller>();
    ASSERT_NE(panel, nullptr);
    Battlepause::hold(Battlepause::kPanel);
    run.frames(60 * 6);
    EXPECT_FALSE(panel->enableclick);
    Battlepause::release(Battlepause::kPanel);
    run.frames(60 * 4);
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
