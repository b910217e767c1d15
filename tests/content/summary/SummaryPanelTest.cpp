// The summary panel over the victory and defeat panels, played through the real UI at 540 x 960:
// its figures are the report's totals; the stage list keeps each stage's best time.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "body/Bodyhud.h"
#include "content/summary/BattleTimeline.h"
#include "content/summary/Summarychart.h"
#include "frontend/Stagerecord.h"
#include "pathogens/Antigenmind.h"
#include "support/MenuRun.h"

namespace {

class SummaryPanelRun : public MenuRun {
 protected:
  // Plays `stage` from the stage list for `seconds` and wins it.
  void winStage(int stage, int seconds) {
    offersUsedUpToday();
    open("Campaign");
    frames(2);
    click("Canvas/Frame/list/Content/stage" + std::to_string(stage));
    settle();
    ASSERT_EQ(scene(), "Stage" + std::to_string(stage));
    click("Canvas/stagenotice/close");
    frames(seconds * 60);
    Antigenmind* mind = find("antigen")->getComponent<Antigenmind>();
    for (vt::GameObject* pathogen : engine().findWithTag("virus")) mind->killAntigen(pathogen, "");
    mind->victoryJudge(0);
    ASSERT_TRUE(mind->haswin);
    frames(30);
  }
  BattleTimeline& timeline() { return engine().service<BattleTimeline>(); }
  int sum(const std::map<std::string, int>& table) {
    int n = 0;
    for (const auto& entry : table) n += entry.second;
    return n;
  }
  // The six figures and the headings are the recorded totals.
  void expectFiguresAreTotals(const std::string& outcome) {
    BattleTimeline::Totals totals = timeline().totals();
    const std::string figures = "Summary/frame/body/figures/figure";
    EXPECT_EQ(text(figures + "0/value"), std::to_string(sum(totals.pathogenskilled)));
    EXPECT_EQ(text(figures + "1/value"), std::to_string(sum(totals.immuneraised)));
    EXPECT_EQ(text(figures + "2/value"), std::to_string(sum(totals.immunelost)));
    EXPECT_EQ(text(figures + "3/value"), std::to_string(sum(totals.medicinesused)));
    EXPECT_EQ(text(figures + "4/value"), std::to_string(std::llround(totals.moneyspent)));
    EXPECT_EQ(text(figures + "5/value"), std::to_string(std::llround(totals.proteinspent)));
    EXPECT_EQ(text("Summary/frame/body/outcome"), outcome);
    std::string battle = text("Summary/frame/body/battle");
    std::string clock = Stagerecord::clock(totals.time);
    EXPECT_EQ(battle.substr(battle.size() - clock.size()), clock) << battle;
    // One line per organ over every sample (the finer ones of a battle of three minutes or
    // less), ending at the last sample's health.
    Summarychart* health = find("Summary/frame/body/health")->getComponent<Summarychart>();
    ASSERT_EQ(health->series.size(), 7u);
    const auto& samples = totals.time <= BattleTimeline::kFineSeconds ? timeline().fineSamples()
                                                                     : timeline().samples();
    const BattleTimeline::Sample& last = samples.back();
    EXPECT_EQ(health->series[1].points.size(), samples.size());
    EXPECT_FLOAT_EQ(health->series[1].points.back().y,
                    static_cast<float>(last.organs[1].second * 100.0));
    EXPECT_TRUE(find("Summary/frame/body/health")->getComponent<vt::Image>()->sprite().valid());
  }
};

TEST_F(SummaryPanelRun, VictoryPanelOpensTheSummaryOfTheWonStageAndKeepsItsBestTime) {
  engine().store().setInt("stage", 1);
  winStage(1, 40);
  ASSERT_NE(find("Canvas/win/victorybtn/summary"), nullptr);
  click("Canvas/win/victorybtn/summary");
  ASSERT_NE(find("Summary"), nullptr);
  expectFiguresAreTotals("Victory");
  EXPECT_EQ(text("Summary/frame/body/figures/figure0/label"), "Pathogens killed");
  // "back" closes the summary and leaves the victory panel as it was.
  click("Summary/frame/body/back");
  frames(2);
  EXPECT_EQ(find("Summary"), nullptr);
  EXPECT_EQ(scene(), "Stage1");
  ASSERT_NE(find("Canvas/win/victorybtn/button"), nullptr);

  // Read before leaving the battle, because the later checks need this first win's time after
  // another battle has been played.
  double best = timeline().totals().time;
  // The optional is dereferenced next, so an absent time has to stop the test here.
  ASSERT_TRUE(Stagerecord::bestTime(1));
  EXPECT_NEAR(*Stagerecord::bestTime(1), best, 0.001);
  EXPECT_EQ(engine().store().getInt("stage", 0), 2) << "the unlock is the game's own";
  click("Canvas/win/victorybtn/button");
  settle();
  ASSERT_EQ(scene(), "Campaign");
  EXPECT_EQ(text("Canvas/Frame/list/Content/stage1/best"), "Best " + Stagerecord::clock(best));
  EXPECT_TRUE(find("Canvas/Frame/list/Content/stage1/best")->activeSelf());
  EXPECT_EQ(find("Canvas/Frame/list/Content/stage2/best"), nullptr) << "not won: no line";

  // A slower win keeps the old best; after a restart the list still shows it.
  winStage(1, 70);
  // This battle ran for 70 seconds against 40 before, so its time must not replace the record.
  EXPECT_NEAR(*Stagerecord::bestTime(1), best, 0.001);
  start();
  open("Campaign");
  frames(2);
  // After the restart the line has to come from what was stored.
  EXPECT_EQ(text("Canvas/Frame/list/Content/stage1/best"), "Best " + Stagerecord::clock(best));
}

TEST_F(SummaryPanelRun, DefeatPanelOpensTheSummaryWithoutLeavingTheBattle) {
  start("zh_CN");
  open("Stage3");
  frames(2);
  click("Canvas/stagenotice/close");
  frames(12 * 60);
  find("Canvas")->getComponent<Bodyhud>()->geneDiepanel(nullptr, "器官触发者肝脏");
  frames(2);
  // At once, before the panel takes touches, and again once it does.
  for (int wait : {0, 6 * 60}) {
    engine().time().timeScale = 1.0f;
    frames(wait);
    ASSERT_NE(find("Canvas/diepanel/card/summary"), nullptr);
    click("Canvas/diepanel/card/summary");
    ASSERT_NE(find("Summary"), nullptr) << wait;
    expectFiguresAreTotals("失败");
    EXPECT_EQ(text("Summary/frame/body/forcestitle"), "病原体与免疫细胞");
    click("Summary/frame/body/back");
    frames(2);
    EXPECT_EQ(find("Summary"), nullptr);
    EXPECT_EQ(scene(), "Stage3");
  }
}

TEST_F(SummaryPanelRun, BestTimeIsKeptOnlyWhenBetterAndUnderItsOwnKeys) {
  engine().store().setInt("stage", 4);
  engine().store().setString("language", "DU");
  // The time offered, whether the offer is accepted, and the best time expected afterwards.
  struct Case {
    double seconds;
    bool kept;
    double best;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // The rows share stage 3's record, so their order matters. 100 is stored, 120 is slower, a
  // second 100 only ties and is refused, and 90.5 replaces it. Zero, a negative, NaN, infinity and
  // 1e12 are then refused and leave 90.5 in place.
  for (const Case& c : {Case{100.0, true, 100.0}, Case{120.0, false, 100.0},
                        Case{100.0, false, 100.0}, Case{90.5, true, 90.5}, Case{0.0, false, 90.5},
                        Case{-5.0, false, 90.5}, Case{nan, false, 90.5}, Case{inf, false, 90.5},
                        Case{1e12, false, 90.5}}) {
    EXPECT_EQ(Stagerecord::offer(3, c.seconds), c.kept) << c.seconds;
    EXPECT_DOUBLE_EQ(Stagerecord::bestTime(3).value_or(-1.0), c.best) << c.seconds;
  }
  // Records are kept per stage: the offers to stage 3 leave stage 2 without one.
  EXPECT_FALSE(Stagerecord::bestTime(2));
  EXPECT_EQ(engine().store().getInt("stage", 0), 4);
  EXPECT_EQ(engine().store().getString("language", ""), "DU");
  // A stored value that is not a time is no best time.
  engine().store().setInt(Stagerecord::key(5), -20);
  // A negative stored value reads as no record, so the next offer of 61 is accepted as a first
  // time.
  EXPECT_FALSE(Stagerecord::bestTime(5));
  EXPECT_TRUE(Stagerecord::offer(5, 61.0));
  // Parts of a second are dropped, not rounded, and minutes run past 59 without turning into
  // hours.
  EXPECT_EQ(Stagerecord::clock(61.9), "1:01");
  EXPECT_EQ(Stagerecord::clock(3600.0), "60:00");

  start();
  // The half second survives the restart, so the record is not cut to whole seconds.
  EXPECT_DOUBLE_EQ(Stagerecord::bestTime(3).value_or(-1.0), 90.5);
}

TEST(Summarychart, RoundAxesCoverTheirValuesInRoundSteps) {
  struct Case {
    float highest;
    int most;
    float top;
    int steps;
  };
  for (const Case& c : {Case{60.0f, 4, 60.0f, 3}, Case{51.0f, 4, 60.0f, 3},
                        Case{451.0f, 4, 600.0f, 3}, Case{0.0f, 4, 1.0f, 4},
                        Case{4.65f, 6, 5.0f, 5}, Case{0.58f, 6, 0.6f, 6}, Case{7.0f, 4, 8.0f, 4},
                        Case{100.0f, 4, 100.0f, 2}}) {
    Summarychart::Axis axis = Summarychart::roundAxis(c.highest, c.most);
    EXPECT_FLOAT_EQ(axis.top, c.top) << c.highest;
    EXPECT_EQ(axis.steps, c.steps) << c.highest;
    EXPECT_LE(axis.steps, c.most) << c.highest;
  }
  // A second axis on the first one's grid.
  Summarychart::Axis same = Summarychart::roundAxisOf(7.0f, 3);
  EXPECT_EQ(same.steps, 3);
  EXPECT_FLOAT_EQ(same.top, 15.0f);
  // The time axis steps by round spans of the clock.
  for (const Case& c : {Case{30.5f, 6, 40.0f, 4}, Case{30.0f, 6, 30.0f, 6},
                        Case{31.0f, 6, 40.0f, 4}, Case{95.0f, 6, 100.0f, 5},
                        Case{170.0f, 6, 180.0f, 6}, Case{600.0f, 6, 600.0f, 5},
                        Case{601.0f, 6, 720.0f, 6}, Case{0.0f, 6, 5.0f, 1}}) {
    Summarychart::Axis axis = Summarychart::clockAxis(c.highest, c.most);
    EXPECT_FLOAT_EQ(axis.top, c.top) << c.highest;
    EXPECT_EQ(axis.steps, c.steps) << c.highest;
    EXPECT_LE(axis.steps, c.most) << c.highest;
  }
}

// A short battle's curve: its pathogens show though they lived between the 5 s samples, and
// the time axis reads m:ss. The report's timeline keeps its 5 s samples.
TEST_F(SummaryPanelRun, AShortBattleShowsItsPathogensOnAClockAxis) {
  engine().store().setInt("stage", 1);
  winStage(1, 28);
  const auto& fine = timeline().fineSamples();
  ASSERT_GE(fine.size(), 28u);
  for (size_t i = 1; i < fine.size(); ++i) EXPECT_GE(fine[i].t, fine[i - 1].t);
  const auto& report = timeline().samples();
  for (size_t i = 0; i + 1 < report.size(); ++i) {
    EXPECT_NEAR(report[i].t, BattleTimeline::kInterval * static_cast<double>(i), 1e-6);
  }
  click("Canvas/win/victorybtn/summary");
  ASSERT_NE(find("Summary"), nullptr);
  Summarychart* forces = find("Summary/frame/body/forces")->getComponent<Summarychart>();
  ASSERT_GE(forces->series.size(), 2u);
  float most = 0.0f;
  for (const vt::Vec2& p : forces->series.front().points) most = std::max(most, p.y);
  int born = sum(timeline().totals().pathogensborn);
  ASSERT_GT(born, 0);
  EXPECT_GT(most, 0.0f) << "the pathogens' line is not flat at 0";
  EXPECT_EQ(forces->series.front().points.size(), fine.size());
  EXPECT_EQ(text("Summary/frame/body/forces/time0"), "0:00");
  const std::string last =
      "Summary/frame/body/forces/time" + std::to_string(forces->time.steps);
  EXPECT_EQ(text(last), Stagerecord::clock(forces->time.top));
  EXPECT_NE(text(last).find(':'), std::string::npos);
}

}  // namespace
