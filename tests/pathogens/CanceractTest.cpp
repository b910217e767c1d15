/*
 * Drives cancer cells through a simulated battle and checks what each command step and each timer
 * leaves behind. A test spawns a cell, writes its variation, lets the clock run so that the set-up
 * takes place, then calls process() or sends an order through the commander. The outcome is read
 * from the cell's buildingstart and movingstate and from the commander's lists of living and dead
 * antigens. Those lists and the runner's rosters are shared by the cells of a battle, so counts
 * are compared with a value taken beforehand or start from a fresh build.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "body/Livercontroller.h"
#include "control/Unitpathagent.h"
#include "core/Finder.h"
#include "core/Globaldatas.h"
#include "pathogens/CancerRunner.h"
#include "pathogens/Canceract.h"
#include "platform/path/PathAgent.h"
#include "support/PathogenFixture.h"

namespace {

// The key under which the commander files cancer cells, in both antigenlists and diedantilists.
constexpr int kCancer = 9;
// Between the organs: no organ cell under it.
constexpr vt::Vec3 kBetween{0.0f, -12.5f, -0.02f};

class CanceractTest : public PathogenFixture {
 protected:
  void SetUp() override {
    build();
    mind().currentantigentypelist = {kCancer};
  }
  static Canceract& act(vt::GameObject& cell) { return *cell.getComponent<Canceract>(); }
  CancerRunner& runner() { return *engine.find("antigen")->getComponent<CancerRunner>(); }
  int alive() { return static_cast<int>(mind().antigenlists[kCancer].size()); }
  // A cancer cell of variation `variation` at `at`, through its start and its set-up.
  vt::GameObject& cancer(vt::Vec3 at, const std::string& variation) {
    vt::GameObject& cell = spawn("cancer", at, false);
    // Written before the clock moves, so that the set-up within the next 0.3 s finds the variation
    // in place.
    base(cell).varitiontype = variation;
    seconds(0.3);
    return cell;
  }
};

TEST_F(CanceractTest, ASettledCellStartsABatchAtEveryStepWithTwoBirthsOneSecondApart) {
  for (const char* variation : {"intelligent", "dgrst"}) {
    SCOPED_TRACE(variation);
    vt::GameObject& cell = cancer(kBetween, variation);
    int before = alive();
    act(cell).process();
    EXPECT_TRUE(act(cell).buildingstart);
    // The waits bracket each birth: none at 0.95 s, one at 1.05 s, two at 2.05 s. The second birth
    // also ends the batch, which clears buildingstart and sets callbackcounts back to 0.
    seconds(0.95);
    EXPECT_EQ(alive(), before);
    seconds(0.1);
    EXPECT_EQ(alive(), before + 1);
    seconds(1.0);
    EXPECT_EQ(alive(), before + 2);
    EXPECT_FALSE(act(cell).buildingstart);
    EXPECT_EQ(act(cell).callbackcounts, 0);
    // The cell does not move and lives on.
    EXPECT_EQ(act(cell).movingstate, "");
    EXPECT_TRUE(cell.activeSelf());
  }
}

TEST_F(CanceractTest, ACellCrushesTheOrganCellsUnderItSixTenthsOfASecondAfterItComesIntoPlay) {
  vt::GameObject& liver = *Finder::Setlvctler()->livercellslist[20].get();
  vt::GameObject& cell = spawn("cancer", liver.transform().position(), false);
  int before = Globaldatas::aliveLiverCellCounts;
  // 0.5 s and then 0.7 s in total bracket the crush at 0.6 s.
  seconds(0.5);
  EXPECT_FALSE(liver.getComponent<Baseorgancell>()->iskilled);
  seconds(0.2);
  EXPECT_TRUE(liver.getComponent<Baseorgancell>()->iskilled);
  EXPECT_EQ(liver.getComponent<Baseorgancell>()->killcategory, "bycell");
  EXPECT_LT(Globaldatas::aliveLiverCellCounts, before);
  // A child born on live liver cells crushes them in turn.
  vt::GameObject& next = *Finder::Setlvctler()->livercellslist[40].get();
  // Moving the old cell does not repeat its own crush, so the death of the second liver cell has
  // to come from a child: born at 1.0 s, crushing at 1.6 s, checked at 1.65 s.
  cell.transform().setPosition(next.transform().position());
  act(cell).process();
  seconds(1.0 + 0.65);
  EXPECT_TRUE(next.getComponent<Baseorgancell>()->iskilled);
}

TEST_F(CanceractTest, AtTheCapAStepThinsTheCellsByFiftyAndStartsNoBatch) {
  std::vector<vt::GameObject*> cells;
  for (int i = 0; i < 60; ++i) {
    // A grid of ten columns and six rows, 0.3 apart: i = 59 lands 2.7 to the right of kBetween and
    // 1.5 above it.
    cells.push_back(&spawn("cancer",
                           {kBetween.x + 0.3f * static_cast<float>(i % 10),
                            kBetween.y + 0.3f * static_cast<float>(i / 10), -0.02f},
                           false));
  }
  seconds(0.3);
  ASSERT_EQ(alive(), 60);
  // Stand-ins for the other 740 living cells.
  for (int i = 0; i < Canceract::MAX_cancer - 60; ++i) {
    // Ids from a million up keep clear of the real cells' instance ids. The entries hold no object
    // and serve to raise the count to MAX_cancer.
    mind().antigenlists[kCancer].add(1'000'000 + i, {});
  }
  Canceract& actor = act(*cells.back());
  actor.process();
  EXPECT_EQ(alive(), Canceract::MAX_cancer - 50);
  EXPECT_EQ(static_cast<int>(mind().diedantilists[kCancer].size()), 50);
  EXPECT_FALSE(actor.buildingstart);
  // The thinned cells left the runner's rosters.
  EXPECT_EQ(runner().antidic.find("common")->size(), 10u);
}

TEST_F(CanceractTest, AnAoocLineRunsToItsOrganThenItsChildrenToRandomCellsOfIt) {
  vt::GameObject& first = spawn("cancer", kBetween, false);
  base(first).varitiontype = "aooc";
  base(first).parentvari = "intelligent";
  base(first).aooctype = "heartcell";
  base(first).aooclist = mind().heartcelllist;
  seconds(0.3);
  ASSERT_EQ(act(first).movingstate, "inpathfinding");
  vt::Vec3 to = base(first).Setpathagent()->destination();
  // The line's first cell heads for one fixed point of the organ, unlike the child below, whose
  // goal is a cell drawn from aooclist.
  EXPECT_FLOAT_EQ(to.x, 0.52f);
  EXPECT_FLOAT_EQ(to.y, -8.57f);
  // On its way it is skipped by the command step.
  act(first).process();
  EXPECT_FALSE(act(first).buildingstart);
  // Its path agent reports the arrival.
  static_cast<Unitpathagent*>(base(first).Setpathagent())->onDestinationReached();
  EXPECT_EQ(act(first).movingstate, "reached");
  act(first).process();
  EXPECT_TRUE(act(first).buildingstart);

  // An "aooc" child of an "aooc" parent moves to one of the organ's cells at its first step.
  vt::GameObject& child = spawn("cancer", kBetween, false);
  base(child).varitiontype = "aooc";
  base(child).parentvari = "aooc";
  base(child).aooctype = "heartcell";
  base(child).aooclist = mind().heartcelllist;
  seconds(0.3);
  EXPECT_EQ(act(child).movingstate, "");
  act(child).process();
  EXPECT_EQ(act(child).movingstate, "inpathfinding");
  EXPECT_FALSE(act(child).buildingstart);
  vt::Vec3 goal = base(child).Setpathagent()->destination();
  bool onHeartCell = false;
  for (const auto& heart : mind().heartcelllist) {
    vt::Vec3 at = heart->transform().position();
    // Exact float comparison works here because the goal's x and y are a heart cell's own, with no
    // offset added.
    onHeartCell = onHeartCell || (at.x == goal.x && at.y == goal.y);
  }
  EXPECT_TRUE(onHeartCell);
  // Both cells count, because an "aooc" cell is filed under its aooctype whatever its parent was.
  EXPECT_EQ(runner().antidic.find("heartcell")->size(), 2u);
}

TEST_F(CanceractTest, TheRunnerLetsOneCellOfEachRosterAct) {
  vt::GameObject& settled = cancer(kBetween, "intelligent");
  vt::GameObject& migrant = spawn("cancer", kBetween, false);
  base(migrant).varitiontype = "aooc";
  base(migrant).parentvari = "aooc";
  base(migrant).aooctype = "stocell";
  base(migrant).aooclist = mind().stomachcelllist;
  seconds(0.3);
  // One order for the type reaches both rosters, so each cell acts although neither is addressed
  // directly.
  mind().sendDifferentOrders(kCancer);
  EXPECT_TRUE(act(settled).buildingstart);
  EXPECT_EQ(act(migrant).movingstate, "inpathfinding");
}

}  // namespace
