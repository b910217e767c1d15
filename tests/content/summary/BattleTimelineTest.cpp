// The battle's course as the report gives it: samples that are the report's own figures at the
// same battle time, events, and totals that agree with the books and stop at the battle's end.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "content/GameContent.h"
#include "content/summary/BattleTimeline.h"
#include "control/BattleHudSupport.h"
#include "body/Bodyhud.h"
#include "pathogens/Antigenmind.h"

namespace {

nlohmann::json reportOf(vt::Engine& engine) {
  nlohmann::json report;
  report["game_time"] = std::round(engine.time().time * 1000.0) / 1000.0;
  GameContent::fillReport(engine, report);
  return report;
}

// A skirmish (no opening notice, so battle time is game time) run for `seconds`.
nlohmann::json skirmishReport(int seconds) {
  RunOptions options;
  options.scene = "Battlefield";
  options.skirmish = "bacteria";
  options.seed = 11;
  ScenarioRun run(options);
  EXPECT_TRUE(run.load());
  run.frames(seconds * 60);
  nlohmann::json report = reportOf(run.engine());
  BattleContent::resetStaticHolders();
  return report;
}

// The figures of a sample that the report also gives at the top level.
void expectSampleIsReport(const nlohmann::json& sample, const nlohmann::json& report) {
  for (const auto& [type, alive] : report["pathogens"].items()) {
    int sampled = sample["pathogens"].contains(type) ? sample["pathogens"][type].get<int>() : 0;
    EXPECT_EQ(sampled, alive.get<int>()) << type;
  }
  for (const auto& [kind, figures] : report["immune"].items()) {
    EXPECT_EQ(sample["immune"][kind], figures["alive"]) << kind;
  }
  EXPECT_EQ(sample["organs"], report["organs"]);
  double lowest = 1.0;
  for (const auto& [key, health] : report["organs"].items()) lowest = std::min(lowest, health.get<double>());
  EXPECT_DOUBLE_EQ(sample["lowest_health"].get<double>(), lowest);
  for (const char* field : {"money", "protein", "temperature", "heartbeat"}) {
    EXPECT_DOUBLE_EQ(sample[field].get<double>(), report[field].get<double>()) << field;
  }
}

TEST(BattleTimeline, SamplesAreTheReportAtTheSameTimes) {
  nlohmann::json shorter = skirmishReport(20);
  nlohmann::json longer = skirmishReport(30);
  const nlohmann::json& samples = longer["timeline"];
  ASSERT_EQ(samples.size(), 7u);
  for (size_t i = 0; i < samples.size(); ++i) {
    EXPECT_DOUBLE_EQ(samples[i]["t"].get<double>(), 5.0 * static_cast<double>(i));
  }
  // The longer run's sample at 20 s is what the shorter run reported when it ended at 20 s,
  // and each run's last sample is its own report.
  ASSERT_DOUBLE_EQ(shorter["game_time"].get<double>(), 20.0);
  expectSampleIsReport(samples[4], shorter);
  expectSampleIsReport(shorter["timeline"].back(), shorter);
  expectSampleIsReport(samples.back(), longer);
  EXPECT_FALSE(samples.back()["pathogens"].empty()) << "the battle's pathogen is born";
  EXPECT_EQ(longer["totals"]["outcome"], "running");
  EXPECT_DOUBLE_EQ(longer["totals"]["time"].get<double>(), 30.0);
}

using TimelineBooks = BattleHudRun;

TEST_F(TimelineBooks, TotalsAgreeWithTheBooksAndStopAtTheEnd) {
  open("Stage1");
  run->frames(10 * 60);
  Antigenmind& mind = *engine().find("antigen")->getComponent<Antigenmind>();
  std::vector<vt::GameObject*> living = engine().findWithTag("virus");
  ASSERT_GE(living.size(), 3u);
  for (int i = 0; i < 3; ++i) mind.killAntigen(living[static_cast<size_t>(i)], "");
  // A second kill of a dead pathogen takes nothing more out of the books.
  mind.killAntigen(living[0], "");
  // Bought, returned (the refund takes the spending back), bought again and used; a third
  // dose is more than the money left and buys nothing (the stage starts with 1,000 and the
  // dearest medicine of a stage costs 600).
  click("Canvas/Panel/medicine");
  clickRow("Anticarcinogen", "addmore");
  clickRow("Anticarcinogen", "less");
  click("Canvas/Panel/mdcpanel/close");
  buyAndUse("Anticarcinogen", 1);
  clickRow("Anticarcinogen", "addmore");
  Globaldatas::mhclist.push_back("MHC_b_lianqiu+common");
  run->frames(60);

  nlohmann::json report = reportOf(engine());
  const nlohmann::json& totals = report["totals"];
  const nlohmann::json& samples = report["timeline"];
  for (const auto& [type, born] : totals["pathogens_born"].items()) {
    EXPECT_EQ(born.get<int>() - totals["pathogens_killed"][type].get<int>(),
              report["pathogens"][type].get<int>())
        << type;
  }
  EXPECT_EQ(totals["pathogens_killed"]["b_lianqiu"], 3);
  EXPECT_EQ(totals["medicines_used"]["Anticarcinogen"], 1);
  EXPECT_EQ(totals["medicines_bought"]["Anticarcinogen"], 1);
  EXPECT_EQ(totals["medicines_bought"], report["medicines"]["bought"]);
  EXPECT_DOUBLE_EQ(totals["money_spent"].get<double>(), 600.0);
  // What was held at the start, plus what came in, less what went out, is what is held now.
  for (const char* resource : {"money", "protein"}) {
    std::string name(resource);
    EXPECT_NEAR(samples.front()[name].get<double>() + totals[name + "_earned"].get<double>() -
                    totals[name + "_spent"].get<double>(),
                report[name].get<double>(), 0.01)
        << name;
  }
  EXPECT_GT(totals["money_earned"].get<double>(), 0.0);
  bool medicine = false;
  bool marker = false;
  for (const auto& event : report["timeline_events"]) {
    if (event["event"] == "medicine_used") {
      medicine = event["id"] == "Anticarcinogen" && event["doses"] == 1;
    }
    if (event["event"] == "marker_learnt") marker = event["marker"] == "MHC_b_lianqiu+common";
  }
  EXPECT_TRUE(medicine) << report["timeline_events"].dump();
  EXPECT_TRUE(marker) << report["timeline_events"].dump();

  // Victory: the totals and the timeline stop there while the battle scene runs on.
  for (vt::GameObject* pathogen : engine().findWithTag("virus")) mind.killAntigen(pathogen, "");
  mind.victoryJudge(0);
  ASSERT_TRUE(mind.haswin);
  run->frames(2);
  nlohmann::json won = reportOf(engine());
  EXPECT_EQ(won["totals"]["outcome"], "victory");
  EXPECT_DOUBLE_EQ(won["totals"]["time"].get<double>(), won["timeline"].back()["t"].get<double>());
  double earned = table().moneyearned;
  run->frames(10 * 60);
  nlohmann::json later = reportOf(engine());
  // The economy closes with the battle, so what is held still agrees with the totals.
  EXPECT_EQ(table().moneyearned, earned) << "no income behind the victory panel";
  EXPECT_EQ(later["money"], won["money"]);
  EXPECT_EQ(later["protein"], won["protein"]);
  EXPECT_EQ(later["totals"], won["totals"]);
  EXPECT_EQ(later["timeline"], won["timeline"]);
}

TEST_F(TimelineBooks, ADefeatEndsTheTimelineWithTheFailedOrgan) {
  open("Stage1");
  run->frames(7 * 60);
  engine().find("Canvas")->getComponent<Bodyhud>()->geneDiepanel(nullptr, "器官触发者心脏");
  run->frames(2);
  nlohmann::json report = reportOf(engine());
  EXPECT_EQ(report["totals"]["outcome"], "defeat");
  EXPECT_DOUBLE_EQ(report["totals"]["time"].get<double>(), report["defeat_time"].get<double>());
  EXPECT_DOUBLE_EQ(report["timeline"].back()["t"].get<double>(),
                   report["defeat_time"].get<double>());
  const nlohmann::json& last = report["timeline_events"].back();
  EXPECT_EQ(last["event"], "organ_failed");
  EXPECT_EQ(last["organ"], "heart");
  EXPECT_EQ(last["cause"], "器官触发者心脏");
}

}  // namespace
