// Only what the player is meant to press takes presses: at four screen sizes, in every state of
// the menus and the battle HUD, the centre of every control is the control itself.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "body/Bodyhud.h"
#include "content/body/OrganLabels.h"
#include "control/TutorialController.h"
#include "frontend/Battleoffer.h"
#include "immune/lymphbig.h"
#include "pathogens/Antigenmind.h"
#include "platform/render/Camera.h"
#include "platform/ui/ScrollList.h"
#include "support/HitCheck.h"
#include "support/MenuRun.h"

namespace {

class HitTable : public MenuRun, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  HitTable() {
    offersUsedUpToday();
    engine().service<vt::Renderer>().setScreenSize(GetParam().first, GetParam().second);
  }
  // Every control of the current state takes its own press.
  void check(const std::string& state) {
    frames(2);
    for (const std::string& fault : HitCheck::faults(engine())) ADD_FAILURE() << state << ": " << fault;
  }
  // The card of an outcome panel holds its buttons and nothing is drawn over it.
  void checkCard(const std::string& path) {
    vt::GameObject* card = find(path);
    ASSERT_NE(card, nullptr) << path;
    for (const std::string& fault : HitCheck::cardFaults(engine(), *card)) ADD_FAILURE() << fault;
  }
  bool shown(const std::string& path) {
    vt::GameObject* object = find(path);
    return object && object->activeInHierarchy();
  }
  void openBattle(const std::string& scene) {
    open(scene);
    frames(90);
    if (shown("Canvas/stagenotice")) {
      check(scene + " notice");
      click("Canvas/stagenotice/close");
    }
    frames(10);
  }
  void scrollMedicines(bool toEnd) {
    vt::ScrollList& list =
        *find("Canvas/Panel/mdcpanel/list")->getComponent<vt::ScrollList>();
    list.setScrollPosition(toEnd ? list.maxScroll() : 0.0f);
  }
};

TEST_P(HitTable, EveryMenuControlTakesItsOwnPress) {
  open("Face");
  check("main menu");
  open("Campaign");
  check("stage list");
  open("Skirmishface");
  check("skirmish setup");
  open("Settingface");
  check("settings");
  click("Canvas/Frame/language/current");
  check("settings, language list");
  // The menu offer comes on the first press of a visit while today's offers last.
  engine().store().deleteKey(Offerquota::today(Offerquota::kMenu));
  open("Campaign");
  click("Canvas/Frame/list/Content/stage0");
  // Ends the test if the offer stayed away; otherwise the plain stage list would be checked a
  // second time under the offer's name.
  ASSERT_TRUE(shown("Canvas/adpanel"));
  check("stage list, offer");
}

TEST_P(HitTable, EveryBattleControlTakesItsOwnPressInEveryPanel) {
  openBattle("Stage1");
  check("battle");
  find("lymph")->getComponent<lymphbig>()->regsterClicks();
  ASSERT_TRUE(shown("Canvas/Panel/immunecellpanel"));
  check("immune cell panel");
  click("Canvas/Panel/immunecellpanel/close");
  frames(20);
  click("Canvas/Panel/medicine");
  ASSERT_TRUE(shown("Canvas/Panel/mdcpanel"));
  check("medicine panel");
  scrollMedicines(true);
  check("medicine panel, scrolled");
  Battleoffer& offers = *find("Canvas")->getComponent<Battleoffer>();
  engine().store().deleteKey(Offerquota::today(Offerquota::kBattle));
  offers.offer("money");
  check("money offer over the medicine panel");
  click("Canvas/Panel/adpanel/card/cancel");
  click("Canvas/Panel/mdcpanel/close");
  frames(20);
  offers.offer("protein");
  check("protein offer");
  click("Canvas/Panel/adpanel/card/cancel");
  click("Canvas/setting");
  ASSERT_TRUE(shown("Canvas/settingpanel"));
  check("pause panel");
  click("Canvas/settingpanel/resume");
  // The victory comes while the immune cell panel is open: it closes, the HUD goes behind.
  find("lymph")->getComponent<lymphbig>()->regsterClicks();
  ASSERT_TRUE(shown("Canvas/Panel/immunecellpanel"));
  Antigenmind& mind = *find("antigen")->getComponent<Antigenmind>();
  for (vt::GameObject* pathogen : engine().findWithTag("virus")) mind.killAntigen(pathogen, "");
  mind.victoryJudge(mind.livingcounts());
  frames(90);
  check("victory panel");
  checkCard("Canvas/win");
  EXPECT_FALSE(shown("Canvas/Panel/immunecellpanel"));
  click("Canvas/win/victorybtn/summary");
  ASSERT_TRUE(shown("Summary"));
  check("summary over the victory panel");
}

TEST_P(HitTable, TheSkirmishListsEveryMedicineAndItsDefeatPanelTakesEveryPress) {
  openBattle("Battlefield");
  click("Canvas/Panel/medicine");
  for (bool end : {false, true}) {
    scrollMedicines(end);
    check(end ? "skirmish medicines, scrolled" : "skirmish medicines");
  }
  // The defeat comes while the medicine panel is open: it closes, the panel is in front.
  ASSERT_TRUE(shown("Canvas/Panel/mdcpanel"));
  find("Canvas")->getComponent<Bodyhud>()->geneDiepanel(nullptr, "器官触发者肝脏");
  check("defeat panel");
  checkCard("Canvas/diepanel/card");
  EXPECT_FALSE(shown("Canvas/Panel/mdcpanel"));
  click("Canvas/diepanel/card/summary");
  ASSERT_TRUE(shown("Summary"));
  check("summary over the defeat panel");
}

TEST_P(HitTable, EveryTutorialStepUpToTheMapKeepsItsControlsFree) {
  openBattle("Stage0");
  TutorialController& guide = *find("Canvas")->getComponent<TutorialController>();
  for (int step = 0; step <= 10; ++step) {
    frames(50);
    // Proves that the click of the pass before moved the guide on by exactly one step. If a click
    // were swallowed, the rest would check the same step again under other numbers, so the test
    // ends here.
    ASSERT_EQ(guide.currentstep, step);
    check("tutorial step " + std::to_string(step));
    click("Canvas/tutorial/dialogpanel/nextimg");
  }
}

// Three upright screens of different proportions and one that is wider than high, so anchors are
// tried both ways.
INSTANTIATE_TEST_SUITE_P(Screens, HitTable,
                         testing::Values(std::pair{540, 960}, std::pair{720, 1280},
                                         std::pair{1080, 2340}, std::pair{1280, 720}),
                         [](const auto& info) {
                           // Gives names such as 540x960, which tell in a failure report which
                           // screen it was.
                           return std::to_string(info.param.first) + "x" +
                                  std::to_string(info.param.second);
                         });

class OrganLabelPress : public MenuRun {};

TEST_F(OrganLabelPress, LabelsLetAPressThroughToTheMap) {
  open("Stage1");
  frames(90);
  // The notice has to be gone first, or the rays below could hit it and say nothing about the
  // labels.
  click("Canvas/stagenotice/close");
  frames(10);
  vt::Camera* camera = vt::Camera::main();
  ASSERT_NE(camera, nullptr);
  vt::EventSystem& events = engine().service<vt::EventSystem>();
  for (const OrganLabels::Pin& pin : OrganLabels::pins()) {
    // Pins are kept in map coordinates, so each is projected through the camera to the pixel where
    // its organ is seen.
    vt::Vec3 at = camera->worldToScreen({pin.at.x, pin.at.y, 0.0f});
    vt::GameObject* hit = events.raycast({at.x, at.y});
    // A null hit means that no UI element claims the point and the press is left to the map. On
    // failure the path names the object in the way.
    EXPECT_EQ(hit, nullptr) << pin.key << " takes the press: "
                            << (hit ? HitCheck::pathOf(*hit) : std::string());
  }
}


}  // namespace
