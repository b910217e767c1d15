// Medicines bought and used through the HUD in whole battles.
#include "body/Baseorgancell.h"
#include "body/Bodycontroller.h"
#include "body/heartcontroller.h"
#include "content/hud/BattleHud.h"
#include "control/BattleHudSupport.h"
#include "pathogens/Antigenmind.h"
#include "pathogens/Baseantiprt.h"
#include "platform/render/FogOfWar.h"

namespace {

using MedicineScenario = BattleHudRun;

TEST_F(MedicineScenario, AntibioticSparesOnlyTheDrugResistantStreptococci) {
  open("Stage1");
  run->frames(60 * 40);
  Antigenmind& mind = *engine().find("antigen")->getComponent<Antigenmind>();
  EXPECT_EQ(stack().antigencore.get(), engine().find("antigen"));
  // Make a few of the living streptococci drug resistant, as a mutation would.
  int resistant = 0;
  for (const auto& entry : mind.antigenlists[5]) {
    if (resistant == 3) break;
    entry.second->getComponent<Baseantiprt>()->varitiontype = "dgrst";
    ++resistant;
  }
  ASSERT_EQ(resistant, 3);
  // Mutation may have made some resistant already.
  size_t spared = 0;
  for (const auto& entry : mind.antigenlists[5]) {
    spared += entry.second->getComponent<Baseantiprt>()->varitiontype == "dgrst" ? 1 : 0;
  }
  ASSERT_GT(mind.antigenlists[5].size(), spared);
  table().money = 1000.0f;
  freezeTime();
  click("Canvas/Panel/medicine");
  clickRow("Antibiotic", "addmore");
  clickRow("Antibiotic", "addmore");
  EXPECT_FLOAT_EQ(table().money, 0.0f);
  // Use one dose: return the second, use, then buy it back and keep it.
  clickRow("Antibiotic", "less");
  clickRow("Antibiotic", "select");
  click("Canvas/Panel/mdcpanel/Button");
  clickRow("Antibiotic", "addmore");
  EXPECT_EQ(row("Antibiotic")->counts("Antibiotic"), 1);
  EXPECT_EQ(stack().usedcounts["Antibiotic"], 1);
  EXPECT_FLOAT_EQ(table().money, 0.0f);

  ASSERT_EQ(mind.antigenlists[5].size(), spared);
  for (const auto& entry : mind.antigenlists[5]) {
    EXPECT_EQ(entry.second->getComponent<Baseantiprt>()->varitiontype, "dgrst");
  }
  // The battle goes on with the survivors.
  engine().time().timeScale = 1.0f;
  run->frames(120);
  EXPECT_GE(mind.antigenlists[5].size(), spared);
}

TEST_F(MedicineScenario, FebrifugeHoldsTheTemperatureFor120Seconds) {
  open("Battlefield");
  table().money = 1000.0f;
  // A failing body: the worst organ at 0.25 makes a 42 degree fever.
  table().channel = vt::Ref<vt::GameObject>();
  vt::GameObject* heart = engine().find("organs/Heart");
  // The fever and the heart's arrest would send the brain-damage bands through the brain and
  // lose the battle (which stops the game) before the dose runs out: this test is the dose's.
  heart->getComponent<heartcontroller>()->thekiller2 = vt::Ref<vt::GameObject>();
  engine().find("Canvas")->getComponent<Bodycontroller>()->killer = vt::Ref<vt::GameObject>();
  int killed = 0;
  int total = static_cast<int>(heart->children().size());
  for (vt::GameObject* cell : heart->children()) {
    if (killed >= total * 3 / 4) break;
    if (Baseorgancell* organcell = cell->getComponent<Baseorgancell>()) {
      organcell->lifeController(true, "bybullet");
      ++killed;
    }
  }
  run->frames(150);
  vt::Text& shown =
      *engine().find("Canvas/Panel/state/bodystate/temperature")->getComponent<vt::Text>();
  ASSERT_GE(table().tempreture, 41.0f);
  EXPECT_NE(shown.text, "36.5\u00B0");
  buyAndUse("Febrifuge", 1);
  click("Canvas/Panel/medicine");
  double start = engine().time().time;
  // Checked every second: the shown temperature stays 36.5 while the dose acts.
  while (engine().time().time - start < 119.0) {
    run->frames(60);
    ASSERT_EQ(engine().time().timeScale, 1.0f) << "the battle stopped";
    if (engine().time().time - start > 2.5) {
      ASSERT_EQ(shown.text, "36.5\u00B0") << engine().time().time - start;
    }
  }
  run->frames(60 * 6);
  EXPECT_FALSE(stack().isActive("Febrifuge"));
  EXPECT_NEAR(BattleHud::shownTemperature(table().tempreture), table().tempreture, 1e-4f);
  EXPECT_NE(shown.text, "36.5\u00B0") << "the fever comes back";
}

TEST_F(MedicineScenario, CtLiftsTheFogForTheBattleAndANewBattleHasItAgain) {
  open("Battlefield");
  vt::FogOfWar* fog = engine().find("Main Camera")->getComponent<vt::FogOfWar>();
  ASSERT_TRUE(fog);
  EXPECT_TRUE(fog->enabled());
  table().money = 900.0f;
  buyAndUse("CT", 1);
  EXPECT_FALSE(fog->enabled());
  EXPECT_TRUE(fog->revealed({15.0f, 30.0f}));
  EXPECT_FLOAT_EQ(table().money, 100.0f);
  run->frames(60 * 30);
  EXPECT_FALSE(fog->enabled()) << "for the rest of the battle";
  BattleContent::resetStaticHolders();
  ASSERT_TRUE(engine().loadSceneNow("Battlefield"));
  run->frames(2);
  fog = engine().find("Main Camera")->getComponent<vt::FogOfWar>();
  EXPECT_TRUE(fog->enabled());
  EXPECT_FALSE(fog->revealed({15.0f, 30.0f}));
}

}  // namespace
