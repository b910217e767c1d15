// An autoplayed Stage1 won headless: the summary panel at its end shows the report's totals.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "app/RunReport.h"
#include "app/RunSetup.h"
#include "content/GameContent.h"
#include "content/battle/BattleContent.h"
#include "content/summary/BattleTimeline.h"
#include "frontend/Stagerecord.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/TempDir.h"
#include "platform/ui/Text.h"

namespace {

// Iterating a JSON object visits its values, so {"a": 2, "b": 3} gives 5. An empty table gives 0,
// and an entry that is not a number makes get<int> throw.
int sum(const nlohmann::json& table) {
  int n = 0;
  for (const auto& entry : table) n += entry.get<int>();
  return n;
}

TEST(AutoplaySummary, FiguresOfTheWonStageAreItsReport) {
  TempDir dir;
  RunOptions options;
  options.headless = true;
  options.scene = "Stage1";
  // A seed the expert wins in its first minute.
  options.seed = 3;
  options.autoplay = true;
  options.autoDismiss = true;
  options.lang = "EN";
  options.dataDir = (dir.path() / "data").string();
  {
    vt::Engine engine;
    std::string scene;
    ASSERT_FALSE(RunSetup::startEngine(engine, options, "Stage1", scene));
    ASSERT_FALSE(RunSetup::prepare(engine, options, false));
    vt::HeadlessBackend backend;
    backend.attach(engine);
    engine.loadSceneNow(scene);
    const BattleTimeline& timeline = engine.service<BattleTimeline>();
    RunReport run;
    for (int i = 0; i < 300 * 60 && !timeline.ended(); ++i) {
      engine.frame(1.0 / 60.0);
      run.observe(engine);
    }
    ASSERT_EQ(timeline.totals().outcome, BattleOutcome::Victory);
    ASSERT_TRUE(GameContent::showSummary(engine));
    nlohmann::json report = run.build(engine, options);
    const nlohmann::json& totals = report["totals"];
    EXPECT_DOUBLE_EQ(totals["time"].get<double>(), report["victory_time"].get<double>());
    auto shown = [&](const std::string& path) {
      vt::GameObject* object = engine.find("Summary/frame/body/" + path);
      return object ? object->getComponent<vt::Text>()->text : "<none>";
    };
    EXPECT_EQ(shown("outcome"), "Victory");
    EXPECT_EQ(shown("figures/figure0/value"), std::to_string(sum(totals["pathogens_killed"])));
    EXPECT_EQ(shown("figures/figure1/value"), std::to_string(sum(totals["immune_raised"])));
    EXPECT_EQ(shown("figures/figure2/value"), std::to_string(sum(totals["immune_lost"])));
    EXPECT_EQ(shown("figures/figure3/value"), std::to_string(sum(totals["medicines_used"])));
    EXPECT_EQ(shown("figures/figure4/value"),
              std::to_string(std::llround(totals["money_spent"].get<double>())));
    EXPECT_EQ(shown("figures/figure5/value"),
              std::to_string(std::llround(totals["protein_spent"].get<double>())));
    EXPECT_GT(sum(totals["immune_raised"]), 0) << "the autoplayer raised cells";
    // The autoplayer's skill and pace: its gestures over the run's minutes.
    EXPECT_EQ(report["autoplay_skill"], "expert");
    int gestures = report["autoplay_gestures"].get<int>();
    EXPECT_GT(gestures, 3);
    EXPECT_NEAR(report["autoplay_gestures_per_minute"].get<double>(),
                gestures / (engine.time().unscaledTime / 60.0), 0.001);
    EXPECT_EQ(report["store"]["best-1"], std::lround(totals["time"].get<double>() * 1000.0));
  }
  BattleContent::resetStaticHolders();
}

}  // namespace
