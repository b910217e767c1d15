/*
 * Checks how a battle gets its parameters, in campaign stages and in skirmishes, by running the
 * engine headless. Campaign tests load a small scene of tagged organ cells and a commander object,
 * step frames past the timed kill and compare the dead per organ. Skirmish tests put difficulty
 * and class into the shared bag, or leave it out, then initialise a battlefield controller and
 * read back its period and pathogen index. The bag outlives scene loads, which the last test
 * follows.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "body/Baseorgancell.h"
#include "body/Bodycellmanager.h"
#include "core/BagController.h"
#include "stage/BattlefieldController.h"
#include "core/Globaldatas.h"
#include "stage/StageConfiguation.h"
#include "pathogens/Antigenmind.h"
#include "pathogens/Commando.h"
#include "support/BattleFixture.h"

namespace {

class StageSetupTest : public BattleFixture {
 protected:
  // A campaign stage with only organ cells and the commander's object.
  void buildStage(const std::string& sceneindex, int lungs, int stomach, int intestine) {
    // The builder holds copies of the arguments, and each call registers Stage4 again, so a test
    // can load differently sized stages one after another.
    engine.scenes().registerScene("Stage4", [=](vt::Scene&) {
      vt::Engine& e = vt::Engine::current();
      vt::GameObject& organs = e.createObject("organs");
      organs.addComponent<Bodycellmanager>();
      auto cells = [&](const char* word, int count) {
        for (int i = 0; i < count; ++i) {
          vt::GameObject& cell = e.createObject(word + std::to_string(i), &organs);
          cell.setTag(word);
          cell.addComponent<Baseorgancell>();
        }
      };
      cells("lungcell", lungs);
      cells("stocell", stomach);
      cells("intestinecell", intestine);
      vt::GameObject& antigen = e.createObject("antigen");
      antigen.addComponent<Antigenmind>().gamemode = "campaign";
      antigen.addComponent<Commando>();
      antigen.addComponent<StageConfiguation>().sceneindex = sceneindex;
    });
    engine.loadSceneNow("Stage4");
  }

  // Dead cells by organ word.
  std::map<std::string, int> killed() {
    std::map<std::string, int> out;
    for (const auto& object : engine.scene().objects()) {
      Baseorgancell* cell = object->getComponent<Baseorgancell>();
      // An organ gets an entry only with its first dead cell. Expected maps must therefore leave
      // out untouched organs, as an entry of 0 would not compare equal.
      if (cell && cell->iskilled) ++out[object->tag()];
    }
    return out;
  }

  // Both accessors dereference the lookup unchecked, so buildStage must have run first.
  StageConfiguation& stage() { return *engine.find("antigen")->getComponent<StageConfiguation>(); }
  Antigenmind& mind() { return *engine.find("antigen")->getComponent<Antigenmind>(); }
};

TEST_F(StageSetupTest, EachStageSetsItsPeriodAndKillsItsShareOneAndAHalfSecondsIn) {
  struct Case {
    std::string sceneindex;
    int lungs, stomach, intestine;
    float looptime;
    std::map<std::string, int> dead;
  };
  // A single-organ stage loses a fifth, rounded down: 8 of 40 lung cells, but none of 4. The
  // v_liugan row fits a fifteenth of each organ: 3 of 50, 1 of 20 and 2 of 30.
  const std::vector<Case> cases{
      {"b_lianqiu", 40, 10, 10, 1.0f, {{"lungcell", 8}}},
      {"b_lianqiu", 4, 10, 10, 1.0f, {}},
      {"b_youmen", 10, 30, 10, 1.0f, {{"stocell", 6}}},
      {"b_putao", 10, 10, 30, 0.8f, {{"intestinecell", 6}}},
      {"b_shuyi", 45, 10, 10, 0.6f, {{"lungcell", 9}}},
      {"v_liugan", 50, 20, 30, 0.25f, {{"lungcell", 3}, {"stocell", 1}, {"intestinecell", 2}}},
      {"v_kesa", 10, 10, 30, 0.35f, {{"intestinecell", 6}}},
      {"o_cancer", 40, 40, 40, 0.5f, {}},
      {"x_unknown", 40, 40, 40, 0.5f, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sceneindex + " with " + std::to_string(c.lungs) + " lung cells");
    // The fixture resets the static holders only around the whole test, so each case has to do it
    // before loading its stage.
    BattleContent::resetStaticHolders();
    buildStage(c.sceneindex, c.lungs, c.stomach, c.intestine);
    frames(1);
    EXPECT_FLOAT_EQ(stage().getLoopTime(), c.looptime);
    // This runs 93 frames, 94 with the one above, or about 1.57 s without a death. The 6 frames
    // after it reach about 1.67 s, so the kill must fall in that narrow window.
    seconds(1.55);
    EXPECT_TRUE(killed().empty());
    int lungsBefore = Globaldatas::aliveLungCellCounts;
    seconds(0.1);
    EXPECT_EQ(killed(), c.dead);
    // The organ may be absent from the map, and at() would throw then, so count() is asked first.
    int lungDeaths = c.dead.count("lungcell") ? c.dead.at("lungcell") : 0;
    EXPECT_EQ(Globaldatas::aliveLungCellCounts, lungsBefore - lungDeaths);
  }
}

TEST_F(StageSetupTest, ThePreKillTakesTheFirstCellsOfTheSharedList) {
  buildStage("b_putao", 0, 0, 20);
  frames(1);
  // The stage shares the commander's intestine list (a random order) instead of copying it.
  EXPECT_EQ(&stage().currentkilllist(), &mind().intestinecelllist);
  seconds(1.7);
  const auto& list = mind().intestinecelllist;
  // The index is the place in the shuffled list, not the number in the cell's name. A fifth of 20
  // cells is 4, so places 0 to 3 are dead and the rest alive.
  for (size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(list[i]->getComponent<Baseorgancell>()->iskilled, i < 4) << i;
    if (i < 4) {
      EXPECT_EQ(list[i]->getComponent<Baseorgancell>()->killcategory, "bybullet");
    }
  }
}

TEST_F(StageSetupTest, SkirmishPeriodAndChildrenFollowClassAndDifficulty) {
  struct Case {
    int typeindex;
    float difficulty;
    float looptime;
    int children;
  };
  // The period falls linearly with difficulty between the values at 0 and 1: class 0 at 0.8 gives
  // 0.8 - 0.4 * 0.8 = 0.48, and class 1 at 0.81 gives 0.4 - 0.15 * 0.81 = 0.2785. These last two
  // rows also bracket the step from 2 children to 3.
  const std::vector<Case> cases{{0, 0.0f, 0.8f, 2},  {1, 0.0f, 0.4f, 2},    {2, 0.0f, 0.9f, 2},
                                {0, 1.0f, 0.4f, 3},  {1, 1.0f, 0.25f, 3},   {2, 1.0f, 0.4f, 3},
                                {0, 0.8f, 0.48f, 2}, {1, 0.81f, 0.2785f, 3}};
  engine.createObject("CloudBag").addComponent<BagController>();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.typeindex) + " at " + std::to_string(c.difficulty));
    Globaldatas::resetDate();
    BagController::Instance()->setParamValue(c.difficulty, c.typeindex);
    // Every case adds another object named "antigen", so the controller is used through this
    // reference and not looked up by name.
    BattlefieldController& setup =
        engine.createObject("antigen").addComponent<BattlefieldController>();
    setup.init();
    EXPECT_NEAR(setup.getLoopTime(), c.looptime, 1e-6);
    EXPECT_EQ(Globaldatas::GENERATECOUNTS, c.children);
  }
}

TEST_F(StageSetupTest, SkirmishTypeIsDrawnEvenlyWithinTheClassAndNeverTheReservedVirus) {
  BattlefieldController& setup =
      engine.createObject("antigen").addComponent<BattlefieldController>();
  std::map<int, int> drawn;
  for (int i = 0; i < 4000; ++i) {
    setup.setGameAntigen(1);
    ++drawn[static_cast<int>(setup.getFinalantiindex())];
  }
  // The size and count checks come before the loop because drawn[index] inserts a zero entry for
  // an index that was not drawn.
  EXPECT_EQ(drawn.size(), 4u);
  EXPECT_EQ(drawn.count(1), 0u);
  for (int index : {0, 2, 3, 4}) EXPECT_NEAR(drawn[index], 1000, 150) << index;
  drawn.clear();
  for (int i = 0; i < 400; ++i) {
    setup.setGameAntigen(0);
    ++drawn[static_cast<int>(setup.getFinalantiindex())];
  }
  EXPECT_EQ(drawn.size(), 4u);
  for (int index : {5, 6, 7, 8}) EXPECT_GT(drawn[index], 0) << index;
  setup.setGameAntigen(2);
  EXPECT_EQ(setup.getFinalantiindex(), 9.0f);
  // A class outside 0 to 2 ends at the same index as class 2.
  setup.setGameAntigen(7);
  EXPECT_EQ(setup.getFinalantiindex(), 9.0f);
}

TEST_F(StageSetupTest, WithoutABagTheSkirmishIsAnEasyBacteriaBattle) {
  BattlefieldController& setup =
      engine.createObject("antigen").addComponent<BattlefieldController>();
  setup.init();
  // The same period as class 0 at difficulty 0, and the index range below is the one class 0 draws
  // from.
  EXPECT_FLOAT_EQ(setup.getLoopTime(), 0.8f);
  EXPECT_GE(setup.getFinalantiindex(), 5.0f);
  EXPECT_LE(setup.getFinalantiindex(), 8.0f);
}

TEST_F(StageSetupTest, TheFirstBagSurvivesSceneLoadsAndLaterCopiesGiveWay) {
  for (const char* name : {"Skirmishface", "Battlefield"}) {
    engine.scenes().registerScene(name, [](vt::Scene&) {
      vt::Engine::current().createObject("CloudBag").addComponent<BagController>();
    });
  }
  engine.loadSceneNow("Skirmishface");
  BagController* bag = BagController::Instance();
  ASSERT_NE(bag, nullptr);
  // These values mark the first bag, so the checks after the next load show that its contents were
  // kept and not just its address.
  engine.find("CloudBag")->getComponent<BagController>()->setParamValue(0.9f, 2);
  engine.loadSceneNow("Battlefield");
  EXPECT_EQ(BagController::Instance(), bag);
  EXPECT_EQ(engine.find("CloudBag"), &bag->gameObject());
  // The surviving bag is not counted among the scene's own objects, so zero means that the copy
  // built by Battlefield is gone.
  EXPECT_EQ(engine.scene().liveObjectCount(), 0u);
  EXPECT_FLOAT_EQ(bag->difficulty, 0.9f);
  EXPECT_EQ(bag->typeindex, 2);
  engine.loadSceneNow("Skirmishface");
  EXPECT_EQ(BagController::Instance(), bag);
}

}  // namespace
