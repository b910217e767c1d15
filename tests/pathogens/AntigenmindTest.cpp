/*
 * Puts the pathogens' commander through small battles and checks how it registers, kills and
 * revives pathogens, shares them out, moves types between periods and judges victory. The fixture
 * loads a scene whose "antigen" object carries the commander and its companions; tests then
 * register pathogens by hand and read the commander's tables, which are indexed by type from 0 to
 * 9. In a campaign the timers stand still until polling() is called, so a test decides when they
 * start. Where timing does not matter, the judging and period functions are called directly.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "body/Baseorgancell.h"
#include "stage/BattlefieldController.h"
#include "stage/StageConfiguation.h"
#include "pathogens/Antigenmind.h"
#include "pathogens/Baseantiprt.h"
#include "pathogens/CancerRunner.h"
#include "pathogens/Commando.h"
#include "pathogens/GroupController.h"
#include "pathogens/Kesaact.h"
#include "pathogens/virusRunner.h"
#include "support/BattleFixture.h"

namespace {

// build() has to come before mind(), group() or pathogen(), as these dereference the objects that
// its scene creates.
class AntigenmindTest : public BattleFixture {
 protected:
  // The commander's object with its companions and six groups; a campaign stage carries a
  // stage set-up, a skirmish a battlefield set-up. No root templates: tests make pathogens.
  void build(const std::string& mode, const std::string& sceneindex = "b_lianqiu",
             const std::string& scene = "Stage3") {
    // Registered before the scene is loaded, because the scene builder looks the template up by
    // name.
    engine.resources().addTemplate("group", {"group", [](vt::GameObject& root) {
                                               root.setTag("group");
                                               root.addComponent<GroupController>();
                                             }});
    // The strings are captured by value, so the registered builder does not depend on the
    // arguments of build().
    engine.scenes().registerScene(scene, [mode, sceneindex](vt::Scene&) {
      vt::Engine& e = vt::Engine::current();
      vt::GameObject& antigen = e.createObject("antigen");
      Antigenmind& mind = antigen.addComponent<Antigenmind>();
      mind.gamemode = mode;
      mind.groupprefab = e.resources().findTemplate("group");
      mind.win = &e.createObject("win");
      antigen.addComponent<Commando>();
      antigen.addComponent<virusRunner>();
      antigen.addComponent<CancerRunner>();
      if (mode == "campaign") antigen.addComponent<StageConfiguation>().sceneindex = sceneindex;
      if (mode == "skirmish") antigen.addComponent<BattlefieldController>();
    });
    engine.loadSceneNow(scene);
    // Lets the start-up code run; the six groups can be reached from here on.
    frames(1);
  }

  Antigenmind& mind() { return *engine.find("antigen")->getComponent<Antigenmind>(); }
  GroupController& group(int k) {
    return *mind().grouplistmgr[static_cast<size_t>(k)]->getComponent<GroupController>();
  }

  // A pathogen under the container, registered at once (its own start then changes nothing).
  vt::GameObject& pathogen(const std::string& type) {
    vt::GameObject& object = engine.createObject(type, engine.find("antigen"));
    object.addComponent<Baseantiprt>(type);
    mind().addAntigen(&object, type);
    return object;
  }

  // Fills the alive table of a type with `n` placeholder entries.
  void setAlive(int index, int n) {
    // Only the size of the table is meant to count: the entries have ids from 1,000,000 up and
    // refer to no object. The separate count in antigencountslist is left as it was.
    mind().antigenlists[index] = AntigenTable{};
    for (int i = 0; i < n; ++i) mind().antigenlists[index].add(1'000'000 + i, {});
  }
};

// No scene is loaded and no frame runs, so the tables have to be there before the commander
// starts. The pathogen lands in slot 6, the index of b_putao.
TEST_F(AntigenmindTest, TablesHaveTenTypesAndRegistrationsBeforeStartFindThem) {
  vt::GameObject& antigen = engine.createObject("antigen");
  Antigenmind& early = antigen.addComponent<Antigenmind>();
  vt::GameObject& bug = engine.createObject("b_putao", &antigen);
  bug.addComponent<Baseantiprt>("b_putao");
  early.addAntigen(&bug, "b_putao");
  EXPECT_EQ(early.antigenlists.size(), 10u);
  EXPECT_EQ(early.diedantilists.size(), 10u);
  EXPECT_EQ(early.fobiddenArmy.size(), 10u);
  EXPECT_EQ(early.antigencountslist, (std::vector<int>{0, 0, 0, 0, 0, 0, 1, 0, 0, 0}));
  for (const auto& period : early.periodstack)
    EXPECT_EQ(period, std::vector<std::string>{"growthing"});
  EXPECT_TRUE(early.antigenlists[6].contains(bug.instanceId()));
  // Unknown ids and second registrations change nothing.
  early.addAntigen(&bug, "b_putao");
  early.addAntigen(&bug, "x_mould");
  EXPECT_EQ(early.antigencountslist[6], 1);
  EXPECT_EQ(early.getAntiIndex("x_mould"), -1);
  EXPECT_EQ(early.getAntiIndex("o_cancer"), 9);
}

TEST_F(AntigenmindTest, AKilledPathogenIsParkedInTheDeadPoolAndRevivedFromIt) {
  build("campaign");
  vt::GameObject& bug = pathogen("b_lianqiu");
  bug.transform().setPosition({3.0f, -7.0f, -0.5f});
  Antigenmind& m = mind();
  // The id stays the same through death and revival, as one object moves between the alive table
  // and the dead pool.
  int id = bug.instanceId();
  ASSERT_EQ(m.fobiddenArmy[5].size(), 1u);

  m.killAntigen(&bug, "");
  Baseantiprt& b = *bug.getComponent<Baseantiprt>();
  EXPECT_FALSE(m.antigenlists[5].contains(id));
  EXPECT_TRUE(m.diedantilists[5].contains(id));
  EXPECT_EQ(m.antigencountslist[5], 0);
  EXPECT_TRUE(m.fobiddenArmy[5].empty());
  EXPECT_FALSE(bug.activeSelf());
  EXPECT_EQ(b.sleeptype, "die");
  EXPECT_EQ(b.tempposition, vt::Vec3(3.0f, -7.0f, -0.5f));
  // Parking replaces x and y but keeps the depth, while tempposition remembers where the pathogen
  // died.
  EXPECT_EQ(bug.transform().position(), vt::Vec3(1.8f, -32.2f, -0.5f));
  // Parked pathogens cancel out against the dead pool.
  EXPECT_EQ(m.livingcounts(), 0);

  // Revival goes through the same call as a first registration: it takes the pathogen out of the
  // dead pool and raises the count from 0 back to 1.
  m.addAntigen(&bug, "b_lianqiu");
  EXPECT_TRUE(m.antigenlists[5].contains(id));
  EXPECT_FALSE(m.diedantilists[5].contains(id));
  EXPECT_EQ(m.antigencountslist[5], 1);
  EXPECT_EQ(m.fobiddenArmy[5].size(), 1u);
}

TEST_F(AntigenmindTest, BacteriaFillTheFreeListThenGroupsThenGoSlacking) {
  build("campaign");
  Antigenmind& m = mind();
  // Fills the free list to its limit of 200, so the next bacterium is the first to be offered to a
  // group. Only groups 0 to 3 are selected and can take it.
  for (int i = 0; i < 200; ++i) pathogen("b_lianqiu");
  EXPECT_EQ(m.fobiddenArmy[5].size(), 200u);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(group(k).selected, k < 4) << k;

  vt::GameObject& joiner = pathogen("b_lianqiu");
  EXPECT_EQ(m.fobiddenArmy[5].size(), 200u);
  ASSERT_EQ(group(0).antilist.size(), 1u);
  EXPECT_EQ(group(0).antilist[0].get(), &joiner);
  EXPECT_EQ(group(0).currentstate, "fulling");
  Baseantiprt& joined = *joiner.getComponent<Baseantiprt>();
  EXPECT_EQ(joined.mystate, "assembling");
  EXPECT_EQ(joined.groupat, "group0");
  EXPECT_EQ(joined.groupobj.get(), &group(0).gameObject());

  // Full, marching or attacking groups admit nobody: the next admitting group takes it.
  group(0).antilist.resize(100);
  group(1).currentstate = "pathfinding";
  // Group 0 is full at 100, though its members are empty references, and group 1 is on the march,
  // so group 2 is the first to admit.
  vt::GameObject& third = pathogen("b_lianqiu");
  EXPECT_EQ(third.getComponent<Baseantiprt>()->groupat, "group2");
  group(2).currentstate = "attacking";
  // Held attacking: with its members gone a running group would dissolve at its next order.
  group(2).selected = false;
  group(3).antilist.resize(100);
  // Groups 0 and 3 are full, 1 is marching and 2 is attacking, which leaves no place at all.
  vt::GameObject& slacker = pathogen("b_lianqiu");
  Baseantiprt& slacking = *slacker.getComponent<Baseantiprt>();
  EXPECT_EQ(slacking.mystate, "slacking");
  EXPECT_FALSE(slacking.groupobj);

  // The slacker reports itself and is offered again at the next command cycle.
  m.polling();
  frames(2);
  EXPECT_EQ(m.currentslacking.get(), &slacker);
  // Opens the only place there is; the wait that follows is long enough for a command cycle to
  // offer the slacker again.
  group(3).antilist.clear();
  seconds(1.1);
  EXPECT_EQ(slacking.groupat, "group3");
  EXPECT_EQ(slacking.mystate, "assembling");
}

TEST_F(AntigenmindTest, VirusesAndCancerCellsGoToTheirRunnersNotToFreeLists) {
  build("campaign", "v_kesa");
  vt::GameObject& virus = pathogen("v_kesa");
  vt::GameObject& cancer = pathogen("o_cancer");
  // Held by reference, so the same lists show the removal after the kills below.
  const auto& viruses =
      *engine.find("antigen")->getComponent<virusRunner>()->antidic.find("common");
  const auto& cancers =
      *engine.find("antigen")->getComponent<CancerRunner>()->antidic.find("common");
  ASSERT_EQ(viruses.size(), 1u);
  EXPECT_EQ(viruses[0].get(), &virus);
  ASSERT_EQ(cancers.size(), 1u);
  EXPECT_EQ(cancers[0].get(), &cancer);
  EXPECT_TRUE(mind().fobiddenArmy[0].empty());
  mind().killAntigen(&virus, "selfdie");
  mind().killAntigen(&cancer, "");
  EXPECT_TRUE(viruses.empty());
  EXPECT_TRUE(cancers.empty());
}

TEST_F(AntigenmindTest, KillingAVirusFreesTheHostItWasHeadingFor) {
  build("campaign", "v_kesa");
  // Runs once with a host merely targeted and once with an infected one. Killing the virus must
  // clear istarget in the first case and leave it set in the second, so the expected value equals
  // infected.
  for (bool infected : {false, true}) {
    vt::GameObject& cell = engine.createObject("intestinecell");
    Baseorgancell& host = cell.addComponent<Baseorgancell>();
    host.istarget = true;
    host.isinfected = infected;
    vt::GameObject& virus = engine.createObject("v_kesa", engine.find("antigen"));
    virus.addComponent<Baseantiprt>("v_kesa");
    virus.addComponent<Kesaact>().host = &cell;
    mind().addAntigen(&virus, "v_kesa");
    mind().killAntigen(&virus, "");
    // A host the virus had already entered keeps its marks.
    EXPECT_EQ(host.istarget, infected);
  }
}

TEST_F(AntigenmindTest, PeriodsGrowUntilAbove200ThenSwingAround100) {
  build("campaign");
  // The steps share one type and run in order, because the result depends on the state before: 150
  // is growthing at first but heyday after 201. Once growth has ended, 100 or fewer means decline
  // and 101 or more heyday, and growthing does not return.
  const std::vector<std::pair<int, std::string>> steps{
      {150, "growthing"}, {200, "growthing"}, {201, "heyday"}, {150, "heyday"}, {101, "heyday"},
      {100, "decline"},   {101, "heyday"},    {0, "decline"},  {50, "decline"}, {300, "heyday"}};
  for (const auto& [alive, state] : steps) {
    setAlive(7, alive);
    mind().watchPeriodChange();
    EXPECT_EQ(mind().periodstack[7], std::vector<std::string>{state}) << alive;
  }
  EXPECT_EQ(mind().periodstack[6], std::vector<std::string>{"growthing"});
}

TEST_F(AntigenmindTest, ThePeriodWatchRunsEveryTenSecondsOnceTheTimersRun) {
  build("campaign");
  setAlive(5, 250);
  // Longer than a whole watch interval, yet nothing changes, since the timers have not been
  // started.
  seconds(12.0);
  EXPECT_EQ(mind().periodstack[5].back(), "growthing");
  mind().polling();
  seconds(9.9);
  EXPECT_EQ(mind().periodstack[5].back(), "growthing");
  seconds(0.2);
  EXPECT_EQ(mind().periodstack[5].back(), "heyday");
}

TEST_F(AntigenmindTest, ACommandCycleOfAQuarterSecondRunsEvery15Or16Frames) {
  build("campaign", "v_yigan");
  mind().polling();
  std::vector<int> cycles;
  for (int f = 1; f <= 600; ++f) {
    frames(1);
    // The counter reads zero on the frame in which a cycle has just run, which marks that frame.
    if (mind().frame == 0.0f) cycles.push_back(f);
  }
  // A quarter second is 15 frames at 60 a second, or 16 when the summed frame times fall just
  // short. 600 frames at 16 apiece still give 37 cycles.
  ASSERT_GE(cycles.size(), 37u);
  for (size_t i = 1; i < cycles.size(); ++i) {
    int gap = cycles[i] - cycles[i - 1];
    EXPECT_TRUE(gap == 15 || gap == 16) << gap;
  }
}

TEST_F(AntigenmindTest, CampaignVictoryNeedsAnEmptyContainerAndUnlocksTheNextStageOnce) {
  build("campaign", "b_lianqiu", "Stage3");
  engine.store().setInt("stage", 3);
  vt::GameObject& bug = pathogen("b_lianqiu");
  mind().polling();
  // Past the first 30 s, in which victory is not judged, so only the living pathogen holds it
  // back.
  seconds(31.5);
  EXPECT_FALSE(mind().haswin);
  mind().killAntigen(&bug, "");
  seconds(1.1);
  EXPECT_TRUE(mind().haswin);
  EXPECT_TRUE(mind().win->activeSelf());
  EXPECT_EQ(engine.store().getInt("stage"), 4);
  // A replay of an earlier stage, or a stage beyond the unlocked one, stores nothing.
  for (int stored : {4, 5, 1}) {
    engine.store().setInt("stage", stored);
    // Cleared so that each round is judged afresh.
    mind().haswin = false;
    mind().victoryJudge(0);
    EXPECT_EQ(engine.store().getInt("stage"), stored);
  }
}

TEST_F(AntigenmindTest, VictoryIsNotJudgedInTheFirstThirtySecondsAfterTheRootIsPlaced) {
  build("campaign", "b_lianqiu", "Stage0");
  // Even 40 s bring no victory before polling(), as the 30 s are counted from that call. After it,
  // 29.9 s are too few and 31.1 s enough.
  seconds(40.0);
  EXPECT_FALSE(mind().haswin);
  mind().polling();
  seconds(29.9);
  EXPECT_FALSE(mind().haswin);
  seconds(1.2);
  EXPECT_TRUE(mind().haswin);
  // Nothing was stored before, which reads as stage 0 and matches Stage0, so stage 1 is unlocked.
  EXPECT_EQ(engine.store().getInt("stage"), 1);
}

TEST_F(AntigenmindTest, SkirmishVictoryAllowsTenSurvivorsAndUnlocksNothing) {
  build("skirmish", "", "Stage2");
  mind().startpolling = true;
  for (int i = 0; i < 11; ++i) pathogen("b_putao");
  mind().victoryJudge(mind().livingcounts());
  EXPECT_FALSE(mind().haswin);
  // Brings the survivors from 11 down to 10, the most a skirmish victory allows.
  mind().killAntigen(&engine.find("antigen")->child(0), "");
  EXPECT_EQ(mind().livingcounts(), 10);
  mind().victoryJudge(mind().livingcounts());
  EXPECT_TRUE(mind().haswin);
  EXPECT_EQ(engine.store().getInt("stage"), 0);
}

TEST_F(AntigenmindTest, TheTutorialCommandsNothingAndIsJudgedFromItsStart) {
  build("tutorial", "", "Stage0");
  EXPECT_TRUE(mind().currentantigentypelist.empty());
  EXPECT_TRUE(engine.find("antigen")->children().empty());
  for (int k = 0; k < 6; ++k) EXPECT_FALSE(group(k).selected);
  vt::GameObject& first = pathogen("b_putao");
  // polling() is not called here: the tutorial's judging begins by itself, and after 31.5 s only
  // the living pathogen prevents the victory.
  seconds(31.5);
  EXPECT_FALSE(mind().haswin);
  mind().killAntigen(&first, "");
  seconds(1.1);
  EXPECT_TRUE(mind().haswin);
}

TEST_F(AntigenmindTest, SelfCancerKillOnlyActsInACancerBattle) {
  build("campaign", "o_cancer");
  ASSERT_EQ(mind().currentantigentypelist, std::vector<int>{9});
  for (int i = 0; i < 60; ++i) pathogen("o_cancer");
  mind().selfCancerkill(50);
  EXPECT_EQ(mind().antigenlists[9].size(), 10u);
  EXPECT_EQ(mind().diedantilists[9].size(), 50u);
  EXPECT_EQ(mind().antigencountslist[9], 10);
  // Asks for 50 with only 10 left; the count has to stop at 0 and the dead pool at 60.
  mind().selfCancerkill(50);
  EXPECT_EQ(mind().antigenlists[9].size(), 0u);
  EXPECT_EQ(mind().diedantilists[9].size(), 60u);
  EXPECT_EQ(mind().antigencountslist[9], 0);

  // Static state from the cancer battle has to be cleared before a second battle is built in the
  // same test.
  BattleContent::resetStaticHolders();
  build("campaign", "b_lianqiu", "Stage4");
  for (int i = 0; i < 5; ++i) pathogen("o_cancer");
  mind().selfCancerkill(50);
  EXPECT_EQ(mind().antigenlists[9].size(), 5u);
}

TEST_F(AntigenmindTest, GroupsAreBasedAtTheSixSpawnLocationsInDrawnOrder) {
  build("campaign");
  const Commando& commando = *engine.find("antigen")->getComponent<Commando>();
  ASSERT_EQ(mind().grouplistmgr.size(), 6u);
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(group(k).groupname, "group" + std::to_string(k));
    EXPECT_EQ(group(k).gameObject().name(), "group" + std::to_string(k));
    EXPECT_EQ(group(k).groupposition, commando.locationList[static_cast<size_t>(k)]);
    EXPECT_EQ(group(k).transform().position(), commando.locationList[static_cast<size_t>(k)]);
    // Groups are siblings of the container, not its children.
    EXPECT_EQ(group(k).gameObject().parent(), nullptr);
  }
  // One location is drawn per group, so the index stands at 6 after the sixth.
  EXPECT_EQ(commando.orderindex, 6);
}

}  // namespace
