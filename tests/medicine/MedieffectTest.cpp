// The medicine use stack: instant kills that spare drug-resistant pathogens, doses that last
// 120 s, the stack's bookkeeping, and CT switching the fog off.
#include <gtest/gtest.h>

#include "medicine/Medieffect.h"
#include "platform/render/Camera.h"
#include "platform/render/FogOfWar.h"
#include "support/PathogenFixture.h"

namespace {

// Adds a medicine stack on a Canvas object to the pathogen world. The stack is pointed at the
// pathogens' container by hand, before the first frame runs.
class MedieffectTest : public PathogenFixture {
 protected:
  void SetUp() override {
    build();
    vt::GameObject& hud = engine.createObject("Canvas");
    stack = &hud.addComponent<Medieffect>();
    stack->antigencore = engine.find("antigen");
    frames(1);
  }

  // `count` pathogens of template `path` with variation `variation`, registered.
  void spawnMany(const std::string& path, int count, const std::string& variation = "common") {
    for (int i = 0; i < count; ++i) {
      vt::GameObject& p = spawn(path, {8.0f, 30.0f, 0.0f}, false);
      base(p).varitiontype = variation;
    }
    frames(1);
  }
  // Counts by type index; the ones used here are 0 kesa, 1 hiv, 5 lianqiu, 6 putao and 9 cancer.
  size_t alive(int index) { return mind().antigenlists[index].size(); }
  // AddMedi only puts the medicine on the stack; startWork makes it act. No frame runs in between
  // or after, so an instant medicine has to finish inside this call.
  void take(const std::string& id) {
    stack->AddMedi(id);
    stack->startWork();
  }

  Medieffect* stack = nullptr;
};

TEST_F(MedieffectTest, AntibioticKillsEveryBacteriumButTheDrugResistantOnes) {
  spawnMany("lianqiu", 150);
  spawnMany("lianqiu", 20, "dgrst");
  spawnMany("putao", 5);
  ASSERT_EQ(alive(5), 170u);
  take("Antibiotic");
  EXPECT_EQ(alive(5), 20u);
  EXPECT_EQ(alive(6), 0u);
  EXPECT_EQ(mind().diedantilists[5].size(), 150u);
  for (const auto& entry : mind().antigenlists[5]) {
    EXPECT_EQ(base(*entry.second.get()).varitiontype, "dgrst");
  }
  EXPECT_EQ(stack->mediusestack, std::vector<std::string>{"Antibiotic_on_done"});
}

TEST_F(MedieffectTest, OneDoseStopsAfterTwoHundredKillsOfOneType) {
  spawnMany("lianqiu", 250);
  spawnMany("putao", 10);
  take("Antibiotic");
  // 250 minus the 200 kills of one dose.
  EXPECT_EQ(alive(5), 50u);
  // The dose ended on its 200th kill, before the staphylococci.
  EXPECT_EQ(alive(6), 10u);
  EXPECT_EQ(stack->mediusestack.back(), "Antibiotic_on_done");
}

TEST_F(MedieffectTest, EachInstantMedicineTreatsItsOwnClassOnly) {
  spawnMany("kesa", 4);
  spawnMany("hiv", 3);
  spawnMany("lianqiu", 2);
  spawnMany("cancer", 6);
  take("Antivirotic");
  EXPECT_EQ(alive(0), 0u);
  EXPECT_EQ(alive(1), 3u) << "HIV is not treated";
  EXPECT_EQ(alive(5), 2u);
  EXPECT_EQ(alive(9), 6u);
  take("Anticarcinogen");
  EXPECT_EQ(alive(9), 0u);
  EXPECT_EQ(alive(5), 2u);
}

TEST_F(MedieffectTest, LastingDosesRunFor120To122Seconds) {
  // Moves the clock off zero, so the start time written into the entry is a real one.
  seconds(10.0);
  take("Febrifuge");
  ASSERT_EQ(stack->mediusestack.size(), 1u);
  // Finding the text at position 0 means the entry starts with it; the start time follows and is
  // left unchecked.
  EXPECT_EQ(stack->mediusestack[0].rfind("Febrifuge_on", 0), 0u);
  EXPECT_TRUE(stack->isActive("Febrifuge"));
  EXPECT_FALSE(stack->isActive("Betaloc"));
  seconds(119.0);
  EXPECT_TRUE(stack->isActive("Febrifuge"));
  EXPECT_NEAR(stack->timeLeft(stack->mediusestack[0]), 1.0f, 0.1f);
  // Now 122.5 s after the start, past the latest end of 122 s.
  seconds(3.5);
  EXPECT_FALSE(stack->isActive("Febrifuge"));
  EXPECT_EQ(stack->mediusestack[0].substr(stack->mediusestack[0].size() - 5), "_done");
}

TEST_F(MedieffectTest, OverlappingDosesEndWithTheLastOne) {
  take("Febrifuge");
  seconds(60.0);
  take("Febrifuge");
  // At 178 s the first dose is long over, having ended by 122 s, so only the second, begun at 60
  // s, can keep the medicine active. It ends between 180 and 182 s, and the next wait reaches
  // 182.5 s.
  seconds(118.0);
  EXPECT_TRUE(stack->isActive("Febrifuge"));
  seconds(4.5);
  EXPECT_FALSE(stack->isActive("Febrifuge"));
}

TEST_F(MedieffectTest, AddingADoseDropsOnlyFinishedEntries) {
  take("Betaloc");
  take("Antibiotic");
  stack->AddMedi("Epinephrine");
  // The antibiotic was finished at once and is dropped; Betaloc is still running and stays.
  // Epinephrine stands under its bare name until startWork begins it. The use count outlives the
  // dropped entry.
  ASSERT_EQ(stack->mediusestack.size(), 2u);
  EXPECT_TRUE(Medistack::isActiveEntry(stack->mediusestack[0]));
  EXPECT_EQ(stack->mediusestack[1], "Epinephrine");
  stack->startWork();
  EXPECT_TRUE(stack->isActive("Betaloc"));
  EXPECT_TRUE(stack->isActive("Epinephrine"));
  EXPECT_EQ(stack->usedcounts["Antibiotic"], 1);
}

TEST_F(MedieffectTest, CtSwitchesTheFogOffForGood) {
  vt::GameObject& camera = engine.createObject("Main Camera");
  camera.setTag("MainCamera");
  camera.addComponent<vt::Camera>();
  vt::FogOfWar& fog = camera.addComponent<vt::FogOfWar>();
  frames(1);
  take("CT");
  EXPECT_FALSE(fog.enabled());
  EXPECT_EQ(stack->mediusestack, std::vector<std::string>{"CT_done"});
  take("CT");
  EXPECT_FALSE(fog.enabled());
  // Still one entry, because adding the second CT removed the finished first.
  EXPECT_EQ(stack->mediusestack, std::vector<std::string>{"CT_done"});
}

TEST(MedieffectEntries, StartTimeIsTheFirstNumberOfTheEntry) {
  double t = 0.0;
  ASSERT_TRUE(Medieffect::startTimeOf("Febrifuge_on61.500000", t));
  EXPECT_DOUBLE_EQ(t, 61.5);
  ASSERT_TRUE(Medieffect::startTimeOf("Betaloc_on7", t));
  EXPECT_DOUBLE_EQ(t, 7.0);
  // Without a digit there is no start time, and the call reports failure.
  EXPECT_FALSE(Medieffect::startTimeOf("Febrifuge", t));
}

}  // namespace
