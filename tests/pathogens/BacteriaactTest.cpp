/*
 * Gives orders to bacteria of four types and checks the three things an order can set off: a batch
 * of births, a walk to an organ cell and a shot. Tests of the choices go through step(), which
 * clears leftovers, calls process() once and reads the results before a frame runs, so random
 * draws can be repeated thousands of times. Tests of births let frames pass afterwards and follow
 * the children through the tables in mind(). Bacteria of one type share those tables, so the alive
 * count is set by hand where the cap matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Globaldatas.h"
#include "pathogens/Bacteriaact.h"
#include "pathogens/Bacteriabullet.h"
#include "pathogens/Lianqiuact.h"
#include "pathogens/Putaoact.h"
#include "pathogens/Youmenact.h"
#include "pathogens/shuyiact.h"
#include "platform/path/PathAgent.h"
#include "support/PathogenFixture.h"

namespace {

// The index picks the type's entry in the per-type tables of mind(): living lianqiu, for example,
// are counted in antigenlists[5]. It must agree with the path, or a test would set the cap of
// another type.
struct Type {
  const char* path;
  int index;
};
const Type kTypes[] = {{"lianqiu", 5}, {"putao", 6}, {"shuyi", 7}, {"youmen", 8}};

// Inside the body rectangle, between the organs.
constexpr vt::Vec3 kInside{0.0f, -12.5f, 0.0f};
// Outside the body rectangle.
constexpr vt::Vec3 kOutside{10.0f, -10.0f, 0.0f};

class BacteriaactTest : public PathogenFixture {
 protected:
  // kOutside is refused as a birthplace only while no kindling point is near it, because closeness
  // to one also permits reproduction.
  void SetUp() override {
    build();
    // Both kindling points far from every place the tests use.
    kindling({{-17.519f, -36.001f, -0.02f}, {-11.1f, 15.5f, -0.02f}});
  }
  static Bacteriaact& act(vt::GameObject& bug) { return *bug.getComponent<Bacteriaact>(); }
  static vt::PathAgent& agent(vt::GameObject& bug) { return *base(bug).Setpathagent(); }
  // Projectiles fired by `bug` this frame (they leave it when they start).
  static int shots(const vt::GameObject& bug) {
    int n = 0;
    for (vt::GameObject* child : bug.children()) n += child->getComponent<Bacteriabullet>() ? 1 : 0;
    return n;
  }
  // Forgets what the last step did: no batch pending, no destination, no projectile.
  void idle(vt::GameObject& bug) {
    act(bug).buildingstart = false;
    // Clearing the flag alone would leave the scheduled births running, and they would add
    // children while later orders are being counted.
    act(bug).cancelInvoke("generateDetail");
    agent(bug).stop();
    for (vt::GameObject* child : bug.children()) engine.destroy(child);
  }
  struct Step {
    bool reproduced = false;
    bool wandered = false;
    bool fired = false;
  };
  // Runs one order in isolation. No frame passes between process() and the readings, so they show
  // the decision itself and not its later effects. An empty bygroup is a plain order, "yes" a
  // group order.
  Step step(vt::GameObject& bug, int c, const std::string& bygroup) {
    idle(bug);
    act(bug).process(c, bygroup);
    // The values fill Step in the order of its fields: reproduced, wandered, fired.
    return {act(bug).buildingstart, agent(bug).hasDestination(), shots(bug) > 0};
  }
};

TEST_F(BacteriaactTest, AGroupOrderNeverWandersFiresAndReproducesInsideTheAreaBelowTheCap) {
  for (const Type& type : kTypes) {
    SCOPED_TRACE(type.path);
    vt::GameObject& inside = spawn(type.path, kInside);
    vt::GameObject& outside = spawn(type.path, kOutside);
    // Forty repeats give a random draw room to show up: a wander with a chance of 0.1 per order
    // would slip through all of them about 1.5% of the time.
    for (int i = 0; i < 40; ++i) {
      Step in = step(inside, 100, "yes");
      EXPECT_TRUE(in.reproduced && in.fired);
      EXPECT_FALSE(in.wandered);
      // The same order from outside the rectangle must lose the births but keep the shot, which
      // shows that the place restricts reproduction alone.
      Step out = step(outside, 100, "yes");
      EXPECT_TRUE(out.fired);
      EXPECT_FALSE(out.reproduced || out.wandered);
    }
    // With the type at its cap nothing starts a batch, whatever the draws.
    setAlive(type.index, Globaldatas::MAX_bacteria);
    // Walks the count argument from 0 to 390 and alternates plain and group orders, so the cap is
    // tried against both kinds of order and on both sides of the 150 threshold.
    for (int i = 0; i < 40; ++i) EXPECT_FALSE(step(inside, i * 10, i % 2 ? "yes" : "").reproduced);
    setAlive(type.index, 0);
  }
}

TEST_F(BacteriaactTest, PlainOrdersFollowEachTypesDraws) {
  // Shares of steps that reproduce, wander and fire, by type and alive count, from the tables
  // of conditions on one draw r (r > 0.2 and similar bounds give 0.8, 0.1 and so on).
  struct Case {
    const char* path;
    int c;
    double reproduce;
    double wander;
    double fire;
  };
  // The rows lie on both sides of the thresholds. For lianqiu, 50 and 120 differ in births (0.8
  // against 1.0) and shots (1.0 against 0.8), while 200 raises wandering from 0.1 to 1.0. The two
  // youmen rows are equal because its draws do not change between 120 and 500.
  const Case cases[] = {
      {"lianqiu", 50, 0.8, 0.1, 1.0},  {"lianqiu", 120, 1.0, 0.1, 0.8},
      {"lianqiu", 200, 0.8, 1.0, 1.0}, {"putao", 120, 1.0, 0.1, 0.8},
      {"putao", 200, 0.8, 1.0, 1.0},   {"shuyi", 120, 1.0, 1.0, 1.0},
      {"youmen", 120, 0.8, 0.6, 0.7},  {"youmen", 500, 0.8, 0.6, 0.7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.c));
    vt::GameObject& bug = spawn(c.path, kInside);
    int reproduced = 0, wandered = 0, fired = 0;
    // With 3000 draws a share of 0.6 has a standard deviation of about 0.009, so the tolerance of
    // 0.03 is more than three deviations wide. Fewer repeats would need a wider tolerance.
    const int n = 3000;
    for (int i = 0; i < n; ++i) {
      Step s = step(bug, c.c, "");
      reproduced += s.reproduced;
      wandered += s.wandered;
      fired += s.fired;
    }
    EXPECT_NEAR(reproduced / double(n), c.reproduce, 0.03);
    EXPECT_NEAR(wandered / double(n), c.wander, 0.03);
    EXPECT_NEAR(fired / double(n), c.fire, 0.03);
  }
}

TEST_F(BacteriaactTest, IntelligentBacteriaNeverWanderAndAlwaysReproduceAndFire) {
  for (const Type& type : kTypes) {
    SCOPED_TRACE(type.path);
    vt::GameObject& bug = spawn(type.path, kInside);
    base(bug).varitiontype = "intelligent";
    for (int i = 0; i < 200; ++i) {
      // A count of 200 is where a common lianqiu or putao wanders at each plain order, so the
      // missing walk must come from the variation.
      Step s = step(bug, 200, "");
      EXPECT_TRUE(s.reproduced && s.fired);
      EXPECT_FALSE(s.wandered);
    }
  }
}

TEST_F(BacteriaactTest, InDeclineAnAllowedBacteriumReproducesAboutOneStepInTen) {
  // The period is kept per type, and index 6 is putao. Only the latest entry is replaced, which is
  // the one the decision depends on.
  mind().periodstack[6].back() = "decline";
  vt::GameObject& bug = spawn("putao", kInside);
  int reproduced = 0;
  // The same order gives a birth batch each time outside this period, as the first test shows, so
  // the drop to a tenth is due to "decline". Over 4000 draws the deviation is about 0.005, a third
  // of the tolerance.
  for (int i = 0; i < 4000; ++i) reproduced += step(bug, 100, "yes").reproduced;
  EXPECT_NEAR(reproduced / 4000.0, 0.1, 0.015);
}

TEST_F(BacteriaactTest, APlagueBacillusOutsideTheAreaStillWandersAndFires) {
  vt::GameObject& bug = spawn("shuyi", kOutside);
  for (int i = 0; i < 100; ++i) {
    // Unlike the group order in the first test, this is a plain one, so wandering is allowed even
    // though the place rules out births.
    Step s = step(bug, 50, "");
    EXPECT_FALSE(s.reproduced);
    EXPECT_TRUE(s.wandered && s.fired);
  }
}

TEST_F(BacteriaactTest, WanderersHeadForACellOfTheirTargetOrgans) {
  struct Case {
    const char* path;
    bool aooc;
    std::vector<std::string> tags;
  };
  const Case cases[] = {
      {"lianqiu", false, {"lungcell", "heartcell", "kidneycell"}},
      {"putao",
       false,
       {"intestinecell", "heartcell", "wordcell", "sportscell", "viewcell", "mindcell",
        "feelingcell"}},
      {"shuyi", false, {"lungcell"}},
      {"youmen", false, {"stocell"}},
      {"youmen", true, {"livercell"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + (c.aooc ? " aooc" : ""));
    vt::GameObject& bug = spawn(c.path, kInside);
    // The variation is written directly, so its target organ and list of cells have to be filled
    // in here as well; the walk picks from aooclist.
    if (c.aooc) {
      base(bug).varitiontype = "aooc";
      base(bug).aooctype = "livercell";
      base(bug).aooclist.clear();
      for (vt::GameObject* cell : engine.findWithTag("livercell"))
        base(bug).aooclist.push_back(cell);
    }
    int walks = 0;
    for (int i = 0; i < 300; ++i) {
      // Orders without a walk are skipped, since idle() has just removed the destination that
      // would be compared.
      if (!step(bug, 200, "").wandered) continue;
      ++walks;
      vt::Vec3 to = agent(bug).destination();
      EXPECT_TRUE(agent(bug).enabled() && agent(bug).canMove);
      bool onTarget = false;
      for (const std::string& tag : c.tags) {
        for (vt::GameObject* cell : engine.findWithTag(tag)) {
          // Exact equality is intended: the destination is the position of a cell itself, not a
          // point near it. Any cell with a fitting tag will do, as the choice among them is
          // random.
          onTarget = onTarget || cell->transform().position() == to;
        }
      }
      EXPECT_TRUE(onTarget) << to.x << ", " << to.y;
    }
    // Keeps the loop from passing without having checked anything. The rarest wanderer, youmen
    // with a share of 0.6, should give about 180 walks in 300 orders.
    EXPECT_GT(walks, 100);
  }
}

TEST_F(BacteriaactTest, AnEmptyTargetListEndsTheStepExceptForHelicobacter) {
  vt::GameObject& streptococcus = spawn("lianqiu", kInside);
  Lianqiuact& lianqiu = *streptococcus.getComponent<Lianqiuact>();
  // All three lists have to be emptied, because a streptococcus may walk to any of these organs
  // and one remaining list could still supply a target.
  lianqiu.lungcelllist.clear();
  lianqiu.heartcelllist.clear();
  lianqiu.kdncelllist.clear();
  vt::GameObject& helicobacter = spawn("youmen", kInside);
  helicobacter.getComponent<Youmenact>()->stocelllist.clear();
  int helicobacterFired = 0;
  int helicobacterReproduced = 0;
  for (int i = 0; i < 300; ++i) {
    // Above 150 alive a streptococcus wanders at every plain order.
    Step s = step(streptococcus, 200, "");
    EXPECT_FALSE(s.wandered || s.fired);
    Step h = step(helicobacter, 200, "");
    EXPECT_FALSE(h.wandered);
    helicobacterFired += h.fired;
    helicobacterReproduced += h.reproduced;
  }
  // Its usual shares of 0.7 and 0.8 must survive the empty list. With just 300 orders the
  // deviation is about 0.026, hence a wider tolerance than in the test of the draws.
  EXPECT_NEAR(helicobacterFired / 300.0, 0.7, 0.08);
  EXPECT_NEAR(helicobacterReproduced / 300.0, 0.8, 0.08);
}

// The interval is two seconds divided by the number of births. At 60 frames a second that is 120 /
// 2 = 60 frames for two children and 120 / 3 = 40 for three.
TEST_F(BacteriaactTest, ABatchSpreadsItsBirthsOverTwoSeconds) {
  struct Case {
    int counts;
    std::vector<int> birthFrames;
  };
  const Case cases[] = {{2, {60, 120}}, {3, {40, 80, 120}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counts);
    Globaldatas::GENERATECOUNTS = c.counts;
    vt::GameObject& bug = spawn("lianqiu", kInside);
    // Taken after the spawn, and compared as a difference, because bacteria from the previous case
    // are still in the same table.
    size_t before = mind().antigenlists[5].size();
    step(bug, 100, "yes");
    std::vector<int> births;
    for (int frame = 1; frame <= 150; ++frame) {
      // The size is read again before each frame, so a birth is recorded under the number of the
      // frame in which the table grew.
      size_t alive = mind().antigenlists[5].size();
      frames(1);
      if (mind().antigenlists[5].size() > alive) births.push_back(frame);
    }
    EXPECT_EQ(births, c.birthFrames);
    EXPECT_EQ(mind().antigenlists[5].size(), before + static_cast<size_t>(c.counts));
    EXPECT_FALSE(act(bug).buildingstart);
    EXPECT_EQ(act(bug).callbackcounts, 0);
  }
}

TEST_F(BacteriaactTest, ChildrenComeFromTheDeadPoolFirstAndStayNearTheirParent) {
  vt::GameObject& parent = spawn("putao", kInside);
  // Starts 1 and 1.5 units away from the parent on the two axes, so being found within 0.05 later
  // proves that it was moved.
  vt::GameObject& fallen = spawn("putao", {1.0f, -14.0f, 0.0f});
  base(parent).varitiontype = "dgrst";
  mind().killAntigen(&fallen, "");
  ASSERT_TRUE(mind().diedantilists[6].contains(fallen.instanceId()));
  step(parent, 100, "yes");
  frames(60);
  // The first child is the pooled one, registered again, renamed, given its variation and
  // placed within 0.05 of its parent.
  EXPECT_TRUE(fallen.activeSelf());
  EXPECT_TRUE(mind().antigenlists[6].contains(fallen.instanceId()));
  EXPECT_FALSE(mind().diedantilists[6].contains(fallen.instanceId()));
  EXPECT_EQ(fallen.name(), "b_putao");
  EXPECT_EQ(base(fallen).parentanti.get(), &parent);
  EXPECT_EQ(base(fallen).parentvari, "dgrst");
  vt::Vec3 d = fallen.transform().position() - kInside;
  EXPECT_LE(std::abs(d.x), 0.05f);
  EXPECT_LE(std::abs(d.y), 0.05f);
  EXPECT_EQ(mind().antigenlists[6].size(), 2u);
  // The pool is empty now: the second child is a new instance of the template.
  frames(60);
  ASSERT_EQ(mind().antigenlists[6].size(), 3u);
  // Begins with any entry so that the pointer is never null, then settles on the one that is
  // neither the parent nor the revived child.
  vt::GameObject* young = mind().antigenlists[6].begin()->second.get();
  for (const auto& [id, object] : mind().antigenlists[6]) {
    if (object.get() != &parent && object.get() != &fallen) young = object.get();
  }
  EXPECT_NE(young, &fallen);
  EXPECT_EQ(young->name(), "b_putao");
  EXPECT_EQ(base(*young).parentanti.get(), &parent);
}

TEST_F(BacteriaactTest, ARevivedChildThatJoinsAGroupKeepsItsGroup) {
  vt::GameObject& parent = spawn("lianqiu", kInside);
  vt::GameObject& fallen = spawn("lianqiu", kInside);
  mind().killAntigen(&fallen, "");
  // The free list is full: the next registration goes to a group of the type.
  group(0).selectEvent("b_lianqiu");
  // Empty references are enough to fill the list, because only its size is compared with the
  // capacity.
  while (mind().fobiddenArmy[5].size() < Antigenmind::freelistcapacity) {
    mind().fobiddenArmy[5].emplace_back();
  }
  step(parent, 100, "yes");
  // The first birth of the batch falls on frame 60; one more frame lets the revived child settle
  // in its group.
  frames(61);
  ASSERT_TRUE(fallen.activeSelf());
  EXPECT_EQ(base(fallen).mystate, "assembling");
  EXPECT_EQ(base(fallen).groupobj.get(), &group(0).gameObject());
  ASSERT_EQ(group(0).antilist.size(), 1u);
  EXPECT_EQ(group(0).antilist[0].get(), &fallen);
}

TEST_F(BacteriaactTest, BirthsOfAParentKilledMeanwhileAreDroppedUntilItLivesAgain) {
  vt::GameObject& parent = spawn("shuyi", kInside);
  step(parent, 100, "yes");
  // Stops halfway to the first birth at frame 60. The 120 frames after the kill then run past both
  // due times, 60 and 120.
  frames(30);
  mind().killAntigen(&parent, "");
  frames(120);
  // No child was born; the batch stays pending while the parent is parked.
  EXPECT_EQ(mind().antigenlists[7].size(), 0u);
  EXPECT_TRUE(act(parent).buildingstart);
  EXPECT_EQ(act(parent).callbackcounts, 0);
  // Revived, it is idle again and may start a new batch.
  mind().addAntigen(&parent, "b_shuyi");
  parent.setActive(true);
  EXPECT_FALSE(act(parent).buildingstart);
  // process() is called directly, because step() would clear buildingstart itself and hide whether
  // the revival had done so.
  act(parent).process(100, "yes");
  EXPECT_TRUE(act(parent).buildingstart);
}

TEST_F(BacteriaactTest, BirthsBeyondTheCapAreDropped) {
  vt::GameObject& first = spawn("lianqiu", kInside);
  vt::GameObject& second = spawn("lianqiu", kInside);
  // Two batches start below the cap; only one child fits.
  setAlive(5, Globaldatas::MAX_bacteria - 1);
  act(first).process(100, "yes");
  act(second).process(100, "yes");
  frames(130);
  EXPECT_EQ(mind().antigenlists[5].size(), static_cast<size_t>(Globaldatas::MAX_bacteria));
  // Dropped births still use up their batch, so both parents end ready for a new order, unlike a
  // parent that was killed meanwhile.
  EXPECT_FALSE(act(first).buildingstart || act(second).buildingstart);
}

TEST_F(BacteriaactTest, AnAssemblingBacteriumIgnoresOrders) {
  vt::GameObject& bug = spawn("youmen", kInside);
  base(bug).mystate = "assembling";
  for (int i = 0; i < 50; ++i) {
    // This order makes a free bacterium in the area reproduce and fire each time, so silence here
    // can only come from its state.
    Step s = step(bug, 100, "yes");
    EXPECT_FALSE(s.reproduced || s.wandered || s.fired);
  }
}

}  // namespace
