/*
 * Follows bacteria groups through their life: filling at the base, marching to an organ, attacking
 * there and dissolving when too few members live. Members join through AddMember(), and
 * actionStart() or the group's own timers move currentstate from "fulling" to "pathfinding", with
 * "attacking" set on arrival. Some tests let the clock carry a group through these states, others
 * write the state directly to look at one step alone. The last test leaves groups aside and
 * measures how near a virus must come to its host.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "control/Unitpathagent.h"
#include "core/BagController.h"
#include "pathogens/Bacteriabullet.h"
#include "pathogens/GroupController.h"
#include "platform/path/PathAgent.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/PathogenFixture.h"

namespace {

class GroupControllerTest : public PathogenFixture {
 protected:
  void SetUp() override {
    build();
    // Groups 0 to 3 get an event here, and the tests that use group(0) to group(2) rely on it.
    for (int k = 0; k < 4; ++k) group(k).selectEvent("b_lianqiu");
  }
  // A member of `g` standing at `at` (its walk to the base is cancelled).
  vt::GameObject& member(GroupController& g, vt::Vec3 at, const char* path = "lianqiu") {
    vt::GameObject& bug = spawn(path, at);
    g.AddMember(&bug);
    // AddMember() sends the newcomer walking to the base, so this must come after it. Cancelled
    // earlier, the walk would start again and the member would leave `at`.
    base(bug).Setpathagent()->canMove = false;
    return bug;
  }
  // Shots fired by `bug` since the last call (they leave it for the container when they start).
  int shotsBy(const vt::GameObject& bug) {
    // A fresh shot is still a child of the bacterium and later a child of the container, so both
    // places are searched. The instance id in counted_ keeps a shot seen in one place from
    // counting again in the other.
    int n = 0;
    for (vt::GameObject* object : engine.find("antigen")->children()) {
      Bacteriabullet* shot = object->getComponent<Bacteriabullet>();
      if (shot && shot->gun.get() == &bug && !counted_.count(object->instanceId())) {
        counted_.insert(object->instanceId());
        ++n;
      }
    }
    for (vt::GameObject* object : bug.children()) {
      if (object->getComponent<Bacteriabullet>() && !counted_.count(object->instanceId())) {
        counted_.insert(object->instanceId());
        ++n;
      }
    }
    return n;
  }
  std::set<int> counted_;
};

TEST_F(GroupControllerTest, AGroupMarchesToAnOrganOfItsTypeAtHeightMinusTen) {
  struct Case {
    const char* type;
    std::vector<int> organs;
  };
  const Case cases[] = {{"b_lianqiu", {1, 2, 3, 6, 7}},
                        {"b_putao", {0, 3, 8}},
                        {"b_shuyi", {1, 2}},
                        {"b_youmen", {4}},
                        {"v_kesa", {}}};
  GroupController& g = group(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    g.antigentype = c.type;
    std::set<int> seen;
    // The organ is drawn at random, so 200 draws make it very unlikely that one of up to five
    // organs never comes up.
    for (int i = 0; i < 200; ++i) {
      vt::Vec3 to = g.targetSetting(-10.0f);
      if (c.organs.empty()) {
        // A type without organs gets the zero vector, whose z is 0 and not the height passed in.
        EXPECT_EQ(to, (vt::Vec3{0.0f, 0.0f, 0.0f}));
        continue;
      }
      EXPECT_EQ(to.z, -10.0f);
      for (int organ : c.organs) {
        if (to.xy() == utils::organcentres[static_cast<size_t>(organ)].xy()) seen.insert(organ);
      }
    }
    EXPECT_EQ(seen, std::set<int>(c.organs.begin(), c.organs.end()));
  }
}

TEST_F(GroupControllerTest, NinetySecondsAfterItsFirstMemberAGroupMarchesEvenAlone) {
  GroupController& g = group(0);
  EXPECT_EQ(g.currentstate, "");
  vt::GameObject& bug = spawn("lianqiu", {0.0f, -12.0f, 0.0f});
  g.AddMember(&bug);
  EXPECT_EQ(g.currentstate, "fulling");
  EXPECT_EQ(base(bug).mystate, "assembling");
  EXPECT_EQ(base(bug).groupobj.get(), &g.gameObject());
  // The member walks to the base.
  vt::PathAgent& walker = *base(bug).Setpathagent();
  EXPECT_TRUE(walker.enabled() && walker.canMove);
  EXPECT_EQ(walker.destination().xy(), g.groupposition.xy());
  // 89.9 s and then 90.1 s bracket the deadline. One member is far from a full group, so the timer
  // alone can have started this march.
  seconds(89.9);
  EXPECT_EQ(g.currentstate, "fulling");
  seconds(0.2);
  EXPECT_EQ(g.currentstate, "pathfinding");
  EXPECT_EQ(g.thetgts.z, -10.0f);
}

TEST_F(GroupControllerTest, AHundredArrivalsAtTheBaseStartTheMarch) {
  GroupController& g = group(1);
  vt::Vec3 base{g.groupposition.x, g.groupposition.y, 0.0f};
  for (int i = 0; i < 100; ++i) {
    // 100 steps of 0.0628 rad make 6.28, one full turn, so the members start evenly spread on a
    // ring of radius 2.5 and have to walk in.
    float a = static_cast<float>(i) * 0.0628f;
    vt::GameObject& bug =
        spawn("lianqiu", base + vt::Vec3{2.5f * std::cos(a), 2.5f * std::sin(a), 0.0f});
    g.AddMember(&bug);
  }
  EXPECT_TRUE(g.isFull());
  // The wait ends after 20 s at the latest, well before the 90 s deadline, so a march seen here
  // was started by the arrivals.
  for (int s = 0; s < 20 && g.currentstate == "fulling"; ++s) seconds(1.0);
  EXPECT_EQ(g.currentstate, "pathfinding");
  EXPECT_GE(g.membergathered, 100);
  // The period for taking in members is over once the group marches; it opens again when a group
  // dissolves.
  EXPECT_FALSE(g.judgePeriod());
}

TEST_F(GroupControllerTest, MembersNearTheGroupRideAndTheOthersWalk) {
  GroupController& g = group(0);
  vt::Vec3 at = g.transform().position();
  // 1.7 and 1.8 from the group lie on either side of the riding limit. The inactive third member
  // is nearer than both, yet followlist must leave it out.
  vt::GameObject& rider = member(g, at + vt::Vec3{1.7f, 0.0f, 0.0f});
  vt::GameObject& walker = member(g, at + vt::Vec3{0.0f, -1.8f, 0.0f});
  vt::GameObject& dead = member(g, at + vt::Vec3{0.5f, 0.0f, 0.0f});
  dead.setActive(false);
  g.actionStart();
  EXPECT_EQ(g.currentstate, "pathfinding");
  EXPECT_EQ(base(rider).followmode, "followgroup");
  EXPECT_EQ(rider.parent(), &g.gameObject());
  // A rider is carried by its parent's transform, so its body is made kinematic and frozen and its
  // own agent is stopped; otherwise both would move it.
  EXPECT_TRUE(rider.getComponent<vt::Rigidbody2D>()->isKinematic());
  EXPECT_TRUE(rider.getComponent<vt::Rigidbody2D>()->positionFrozen());
  EXPECT_FALSE(base(rider).Setpathagent()->canMove);
  EXPECT_EQ(base(walker).followmode, "");
  EXPECT_EQ(walker.parent(), engine.find("antigen"));
  vt::PathAgent& walking = *base(walker).Setpathagent();
  EXPECT_TRUE(walking.enabled() && walking.canMove);
  EXPECT_EQ(walking.destination(), g.thetgts);
  ASSERT_EQ(g.followlist.size(), 1u);
  EXPECT_EQ(g.followlist[0].get(), &rider);
  // The group walks too, and admits nobody now.
  vt::PathAgent& own = *g.gameObject().getComponent<vt::PathAgent>();
  EXPECT_TRUE(own.enabled() && own.canMove);
  EXPECT_EQ(own.destination(), g.thetgts);
  vt::GameObject& late = spawn("lianqiu", at);
  g.AddMember(&late);
  // Still three: the inactive member keeps its place in the list, and the latecomer was refused
  // and keeps its empty state.
  EXPECT_EQ(g.antilist.size(), 3u);
  EXPECT_EQ(base(late).mystate, "");
}

TEST_F(GroupControllerTest, OnArrivalTheGroupAttacksAndSetsItsRidersDown) {
  GroupController& g = group(0);
  // A base next to the heart, so the march is short.
  g.initOptions("group0", {1.5f, -10.5f, -0.02f});
  // Two members make a whole group here, so that it does not dissolve on the way.
  g.MAXCOUNTS = 2;
  vt::GameObject& rider = member(g, {1.5f, -10.0f, 0.0f});
  // Farther from the target than the group: it arrives after the group has set its rider down.
  vt::GameObject& walker = member(g, {1.5f, -7.0f, 0.0f});
  // Borrowed for the draw of the target in actionStart(): this type has organ 4 alone, where
  // "b_lianqiu" could draw any of five and make the length of the march random.
  g.antigentype = "b_youmen";
  // The stomach is the only target of a helicobacter group.
  g.actionStart();
  g.antigentype = "b_lianqiu";
  for (int s = 0; s < 40 && g.currentstate != "attacking"; ++s) seconds(1.0);
  ASSERT_EQ(g.currentstate, "attacking");
  // The group counts as arrived within 0.4 of its target in the plane, not at the exact point.
  EXPECT_LE((g.transform().position().xy() - g.thetgts.xy()).length(), 0.4f);
  EXPECT_FALSE(g.gameObject().getComponent<vt::PathAgent>()->enabled());
  EXPECT_EQ(rider.parent(), engine.find("antigen"));
  EXPECT_FALSE(rider.getComponent<vt::Rigidbody2D>()->isKinematic());
  EXPECT_FALSE(rider.getComponent<vt::Rigidbody2D>()->positionFrozen());
  std::vector<vt::GameObject*> arrived;
  for (int s = 0; s < 40 && arrived.size() < 2; ++s) {
    seconds(1.0);
    // Rebuilt from reachedAntigen each second, so that it mirrors the group's present list and its
    // order.
    arrived.clear();
    for (const auto& m : g.reachedAntigen) arrived.push_back(m.get());
  }
  ASSERT_GE(arrived.size(), 2u);
  // The order matters beyond this test, since the group gives its orders to the first arrived
  // member that is active.
  EXPECT_EQ(arrived[0], &rider);
  EXPECT_EQ(arrived[1], &walker);
  // A member that arrived stops and switches its agent off.
  EXPECT_FALSE(base(walker).Setpathagent()->enabled());
}

TEST_F(GroupControllerTest, TheFirstArrivedMemberTakesOneOrderPerPeriod) {
  struct Case {
    bool hard;
    int orders;
  };
  for (const Case c : {Case{false, 4}, Case{true, 2}}) {
    SCOPED_TRACE(c.hard ? "hard skirmish" : "campaign");
    // The loop builds a second battle inside one test, after SetUp() has built the first, so the
    // static holders are cleared before each build.
    BattleContent::resetStaticHolders();
    if (c.hard) {
      vt::GameObject& bag = engine.createObject("CloudBag");
      // The bag has to exist with its difficulty set before build(), so that the groups come up
      // with the longer period.
      bag.addComponent<BagController>().difficulty = 1.0f;
    }
    build(c.hard ? "skirmish" : "campaign");
    GroupController& g = group(0);
    g.selectEvent("b_lianqiu");
    EXPECT_FLOAT_EQ(g.looptime, c.hard ? 0.8f : 0.5f);
    std::vector<vt::GameObject*> members;
    for (int i = 0; i < 12; ++i) members.push_back(&member(g, {14.0f, -21.0f - 0.3f * i, 0.0f}));
    g.currentstate = "attacking";
    // Arrival order is set by hand: member 2 comes first and gets the orders, member 5 is next in
    // line.
    g.injectReachedAnti(members[2]);
    g.injectReachedAnti(members[5]);
    frames(1);
    // Called for its side effect: shots fired up to now are marked as counted, so the next call
    // sees those of the 2 s alone.
    shotsBy(*members[2]);
    seconds(2.0);
    // Orders in 2 s: 2.0 / 0.5 = 4 in the campaign, 2.0 / 0.8 = 2.5 and so 2 in the hard skirmish.
    EXPECT_EQ(shotsBy(*members[2]), c.orders);
    EXPECT_EQ(shotsBy(*members[5]), 0);
    EXPECT_EQ(base(*members[2]).mystate, "assembling");
    // While it lies parked the next one takes the orders.
    members[2]->setActive(false);
    seconds(1.0);
    EXPECT_GT(shotsBy(*members[5]), 0);
  }
}

TEST_F(GroupControllerTest, BelowATenthOfItsMembersAGroupDissolvesAtItsBase) {
  GroupController& g = group(2);
  std::vector<vt::GameObject*> members;
  for (int i = 0; i < 100; ++i) members.push_back(&member(g, {14.0f, -30.0f + 0.1f * i, 0.0f}));
  base(*members[0]).varitiontype = "velocity";
  base(*members[0]).STATICMAXSPEED = 0.4f;
  base(*members[0]).Setpathagent()->maxSpeed = 0.4f;
  g.actionStart();
  // Switches off 91 of 100 members. The 9 left give a rate of 0.09, just below the tenth at which
  // a group dissolves.
  for (int i = 9; i < 100; ++i) members[static_cast<size_t>(i)]->setActive(false);
  // 5.9 s and then 6.1 s bracket the check of the survivors, which comes 6 s after the march
  // starts.
  seconds(5.9);
  EXPECT_EQ(g.currentstate, "pathfinding");
  seconds(0.2);
  EXPECT_EQ(g.currentstate, "");
  EXPECT_FLOAT_EQ(g.aliverate, 0.09f);
  EXPECT_EQ(g.transform().position(), (vt::Vec3{g.groupposition.x, g.groupposition.y, -10.0f}));
  ASSERT_EQ(g.antilist.size(), 9u);
  for (size_t i = 0; i < 9; ++i) {
    // The dead are dropped and the living keep their order, so the list equals the first nine
    // members.
    EXPECT_EQ(g.antilist[i].get(), members[i]);
    EXPECT_EQ(base(*members[i]).mystate, "assembling");
    EXPECT_EQ(base(*members[i]).followmode, "");
  }
  EXPECT_TRUE(g.followlist.empty() && g.reachedAntigen.empty());
  // Dissolving sets speeds anew: the "velocity" member gets twice its STATICMAXSPEED, 2 * 0.4 =
  // 0.8, while an ordinary one stays at 0.4.
  EXPECT_FLOAT_EQ(base(*members[0]).Setpathagent()->maxSpeed, 0.8f);
  EXPECT_FLOAT_EQ(base(*members[1]).Setpathagent()->maxSpeed, 0.4f);
  EXPECT_TRUE(g.judgePeriod());
}

TEST_F(GroupControllerTest, TwoGroupsAttackingATargetHoldAThirdBack) {
  struct Case {
    int attackers;
    float distance;
    bool brakes;
  };
  // Each case changes one condition: the brake needs exactly two attackers, since three or one do
  // not trigger it, and a distance under a limit between 7.9 and 8.1.
  const Case cases[] = {{2, 7.9f, true}, {3, 7.9f, false}, {2, 8.1f, false}, {1, 7.9f, false}};
  const vt::Vec3 target = utils::organcentres[4];
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.attackers) + " at " + std::to_string(c.distance));
    for (int k = 0; k < 5; ++k) {
      GroupController& other = group(k);
      // Groups past the attacker count are reset too, because the state written for one case would
      // otherwise carry over into the next.
      other.currentstate = k < c.attackers ? "attacking" : "";
      other.thetgts = target;
      other.gameObject().transform().setPosition(target + vt::Vec3{4.9f, 0.0f, 0.0f});
    }
    GroupController& g = group(5);
    g.thetgts = target;
    g.gameObject().transform().setPosition(target + vt::Vec3{0.0f, c.distance, 0.0f});
    g.brakeBlock();
    EXPECT_EQ(g.brakenow, c.brakes);
    EXPECT_EQ(g.gameObject().getComponent<vt::PathAgent>()->enabled(), !c.brakes);
  }
}

TEST(UnitpathagentReach, AVirusReachesItsHostWithinAboutPointFourTwo) {
  vt::Engine engine;
  vt::GameObject& unit = engine.createObject("v_kesa");
  Unitpathagent& agent = unit.addComponent<Unitpathagent>();
  vt::GameObject& host = engine.createObject("intestinecell0");
  // The host lies 5 away in z and is still reached, so the distance is taken in the plane. The
  // limit falls between 0.42 and 0.4225.
  for (const auto& [x, reached] : {std::pair{0.42f, true}, std::pair{0.4225f, false}}) {
    host.transform().setPosition({x, 0.0f, 5.0f});
    EXPECT_EQ(agent.judgeReachHost(&host), reached) << x;
  }
  EXPECT_FALSE(agent.judgeReachHost(nullptr));
}

}  // namespace
