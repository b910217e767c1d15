// The medicine panel through the HUD: its rows, buying and returning doses, the short-of-money
// path, the use button, the medicine box and the panels' closing.
#include "BattleHudSupport.h"
#include "control/Immunepanelcontroller.h"
#include "control/TutorialController.h"
#include "control/movemap.h"
#include "platform/ui/RectTransform.h"

namespace {

using MedicinePanel = BattleHudRun;

// Both scenes run inside one test: Stage1 must list six rows without CT, Battlefield seven with
// it. Antibiotic has to come first in both.
TEST_F(MedicinePanel, CampaignListsSixMedicinesAndSkirmishAddsCt) {
  struct Case {
    const char* scene;
    size_t rows;
  };
  for (Case c : {Case{"Stage1", 6}, Case{"Battlefield", 7}}) {
    open(c.scene);
    EXPECT_EQ(menus().medifactorylist.size(), c.rows) << c.scene;
    EXPECT_EQ(row("CT") != nullptr, c.rows == 7) << c.scene;
    EXPECT_EQ(menus().medifactorylist.front()->name(), "Antibiotic");
    EXPECT_FALSE(menus().mpanel->activeSelf());
    // Ends this scene's run, then clears the static holders, so that the second pass builds its
    // list from a fresh start in the same process.
    run.reset();
    BattleContent::resetStaticHolders();
  }
}

TEST_F(MedicinePanel, RowShowsNamePriceAndDoses) {
  open("Battlefield");
  Language::setLanguage("EN");
  click("Canvas/Panel/medicine");
  vt::GameObject& febrifuge = *engine().find(std::string(kRows) + "Febrifuge");
  // Rendered by hand after the language is set, so the texts checked below are written in English
  // with a count of 0.
  row("Febrifuge")->renderUI("Febrifuge", 0);
  EXPECT_EQ(febrifuge.findChild("name")->getComponent<vt::Text>()->text, "Febrifuge |$:400");
  EXPECT_EQ(febrifuge.findChild("counts")->getComponent<vt::Text>()->text, "0");
}

// An Antibiotic dose costs 500. Three purchases take 1600 down to 100, and two returns bring it
// back to 1100 with one dose left. The row's count, the money and both texts must agree on that.
TEST_F(MedicinePanel, BuyingAndReturningMovesMoneyByThePrice) {
  open("Stage1");
  freezeTime();
  table().money = 1600.0f;
  click("Canvas/Panel/medicine");
  ASSERT_EQ(Globaldatas::currentwindowtype, "medicines");
  EXPECT_EQ(Globaldatas::unablecellmove, "inmedicalopion");
  for (int i = 0; i < 3; ++i) clickRow("Antibiotic", "addmore");
  clickRow("Antibiotic", "less");
  clickRow("Antibiotic", "less");
  EXPECT_EQ(row("Antibiotic")->counts("Antibiotic"), 1);
  EXPECT_FLOAT_EQ(table().money, 1100.0f);
  vt::GameObject& entry = *engine().find(std::string(kRows) + "Antibiotic");
  EXPECT_EQ(entry.findChild("counts")->getComponent<vt::Text>()->text, "1");
  EXPECT_EQ(table().moneytext->text, "1,100.0");

  // Sounds are counted from this mark on, which leaves out those of the five clicks above. The
  // first "less" gives back the last dose (1100 + 500 = 1600, uisource); the second finds none and
  // only plays uifailed.
  size_t mark = soundMark();
  clickRow("Antibiotic", "less");
  clickRow("Antibiotic", "less");
  EXPECT_EQ(row("Antibiotic")->counts("Antibiotic"), 0);
  EXPECT_FLOAT_EQ(table().money, 1600.0f) << "a dose that is not held is not refunded";
  EXPECT_EQ(played("uisource", mark), 1);
  EXPECT_EQ(played("uifailed", mark), 1);
}

// 499 is one short of the price, so the click must leave money and doses alone, play uifailed and
// call onshortofmoney once with "money".
TEST_F(MedicinePanel, TooLittleMoneyBuysNothingAndOffersTheMoneyVideo) {
  open("Stage1");
  freezeTime();
  std::vector<std::string> offers;
  menus().onshortofmoney = [&offers](const std::string& award) { offers.push_back(award); };
  table().money = 499.0f;
  click("Canvas/Panel/medicine");
  size_t mark = soundMark();
  clickRow("Antibiotic", "addmore");
  EXPECT_FLOAT_EQ(table().money, 499.0f);
  EXPECT_EQ(row("Antibiotic")->counts("Antibiotic"), 0);
  EXPECT_EQ(played("uifailed", mark), 1);
  EXPECT_EQ(offers, std::vector<std::string>{"money"});
  // Exactly the price is enough.
  table().money = 500.0f;
  clickRow("Antibiotic", "addmore");
  EXPECT_FLOAT_EQ(table().money, 0.0f);
  EXPECT_EQ(row("Antibiotic")->counts("Antibiotic"), 1);
}

// A row's mark and its dose count are separate: the use button takes doses only from rows that
// have both. Febrifuge is marked and gets two doses, while Betaloc gets one dose but no mark.
TEST_F(MedicinePanel, UseHandsOverMarkedDosesOnly) {
  open("Stage1");
  freezeTime();
  table().money = 5000.0f;
  click("Canvas/Panel/medicine");
  clickRow("Febrifuge", "select");
  // Taken before the first click on the use button, so the count of one medieffect at the end
  // covers both clicks: none for the empty hand-over, one for the two doses together.
  size_t mark = soundMark();
  click("Canvas/Panel/mdcpanel/Button");
  EXPECT_TRUE(stack().mediusestack.empty()) << "a mark without doses hands over nothing";
  EXPECT_EQ(played("medieffect", mark), 0);

  clickRow("Febrifuge", "addmore");
  clickRow("Febrifuge", "addmore");
  clickRow("Betaloc", "addmore");
  click("Canvas/Panel/mdcpanel/Button");
  // One entry per dose, not per medicine: both Febrifuge doses are on the stack, and the unmarked
  // Betaloc dose stays in its row.
  ASSERT_EQ(stack().mediusestack.size(), 2u);
  EXPECT_TRUE(stack().isActive("Febrifuge"));
  EXPECT_FALSE(stack().isActive("Betaloc"));
  EXPECT_EQ(row("Febrifuge")->counts("Febrifuge"), 0);
  EXPECT_TRUE(row("Febrifuge")->isselect("Febrifuge")) << "the mark stays";
  EXPECT_EQ(row("Betaloc")->counts("Betaloc"), 1);
  EXPECT_EQ(played("medieffect", mark), 1);
  // The 1200 is three doses at 400 each, two Febrifuge and one Betaloc, all paid when they were
  // bought.
  EXPECT_FLOAT_EQ(table().money, 5000.0f - 1200.0f) << "using costs nothing more";
}

// The box button toggles the panel. Opening disables the map component at once, but closing hands
// it back only after a delay, together with the lock on cell moves. The two ways of closing differ
// in the window type they leave: empty from the box button, "close" from the close button.
TEST_F(MedicinePanel, BoxButtonOpensAndClosesAndGivesGesturesBack) {
  open("Stage1");
  movemap& map = *engine().find("Main Camera")->getComponent<movemap>();
  click("Canvas/Panel/medicine");
  EXPECT_TRUE(menus().mpanel->activeSelf());
  EXPECT_FALSE(map.enabled());
  click("Canvas/Panel/medicine");
  EXPECT_FALSE(menus().mpanel->activeSelf());
  EXPECT_EQ(Globaldatas::currentwindowtype, "");
  EXPECT_EQ(Globaldatas::unablecellmove, "inmedicalopion") << "unlocked 0.2 s later";
  // Fifteen frames carry the clock past the 0.2 s delay; checked right after the click, the lock
  // would still be there.
  run->frames(15);
  EXPECT_EQ(Globaldatas::unablecellmove, "");
  EXPECT_TRUE(map.enabled());

  // The close button does the same through the HUD.
  click("Canvas/Panel/medicine");
  click("Canvas/Panel/mdcpanel/close");
  EXPECT_FALSE(menus().mpanel->activeSelf());
  EXPECT_EQ(Globaldatas::currentwindowtype, "close");
  run->frames(15);
  EXPECT_TRUE(map.enabled());
  EXPECT_EQ(Globaldatas::unablecellmove, "");
}

// Closing the medicine panel normally enables the map again, but in the tutorial that depends on
// the step. At step 8 the map stays disabled after the delay, and at step 9 the same clicks bring
// it back.
TEST_F(MedicinePanel, TutorialKeepsTheMapUntilStepNine) {
  open("Stage0");
  movemap& map = *engine().find("Main Camera")->getComponent<movemap>();
  TutorialController& tutorial = *engine().find("Canvas")->getComponent<TutorialController>();
  while (tutorial.currentstep < 8) click("Canvas/tutorial/dialogpanel/nextimg");
  for (int step : {8, 9}) {
    if (step == 9) click("Canvas/tutorial/dialogpanel/nextimg");
    ASSERT_EQ(tutorial.currentstep, step);
    click("Canvas/Panel/medicine");
    click("Canvas/Panel/mdcpanel/close");
    run->frames(15);
    EXPECT_EQ(map.enabled(), step == 9) << "step " << step;
    // The lock on cell moves is lifted at both steps; only the map waits for step 9.
    EXPECT_EQ(Globaldatas::unablecellmove, "");
  }
}

// With the window type at "cells" and the immune panel showing, the box button neither opens its
// own panel nor changes the window type, yet it still sets the move lock.
TEST_F(MedicinePanel, BoxButtonWhileTheImmunePanelIsOpenOnlyLocksMoves) {
  open("Stage1");
  Globaldatas::currentwindowtype = "cells";
  menus().ipanel->setActive(true);
  click("Canvas/Panel/medicine");
  EXPECT_FALSE(menus().mpanel->activeSelf());
  EXPECT_EQ(Globaldatas::currentwindowtype, "cells");
  EXPECT_EQ(Globaldatas::unablecellmove, "inmedicalopion");
  // Clicks go to the immune cell panel's handler while the medicine window is not open.
  std::vector<std::string> clicked;
  // The handler only notes the element's name, so the closed panel and the "close" window type
  // checked below come from the HUD's own handling of the click.
  menus().cellclickhandler = [&clicked](vt::GameObject& element) {
    clicked.push_back(element.name());
  };
  click("Canvas/Panel/immunecellpanel/close");
  EXPECT_EQ(clicked, std::vector<std::string>{"close"});
  EXPECT_FALSE(menus().ipanel->activeSelf());
  EXPECT_EQ(Globaldatas::currentwindowtype, "close");
}

// The second call, with another cause, must neither build a second panel nor overwrite the first
// cause: dietype stays "heart".
TEST_F(MedicinePanel, DeathPanelIsPutUpOnce) {
  open("Stage1");
  int built = 0;
  // The template's function counts how often a panel is really built from it, which the panel
  // object alone would not show.
  vt::Template panel{"diepanel", [&built](vt::GameObject&) { ++built; }};
  menus().geneDiepanel(&panel, "heart");
  menus().geneDiepanel(&panel, "lungs");
  EXPECT_EQ(built, 1);
  EXPECT_EQ(menus().dietype, "heart");
  EXPECT_GT(menus().dietime, 0.0);
  ASSERT_TRUE(menus().diepanelobj);
  EXPECT_EQ(menus().diepanelobj->parent(), engine().find("Canvas"));
  EXPECT_EQ(themenus::getSceneName(), "Stage1");
}

}  // namespace

namespace {

TEST_F(MedicinePanel, ImmunePanelShowsWithASoundAndItsCloseButtonPlaced) {
  open("Stage1");
  Immunepanelcontroller& panel = *menus().ipanel->getComponent<Immunepanelcontroller>();
  vt::RectTransform& close = *panel.closeimg->getComponent<vt::RectTransform>();
  // Moved to the origin first, so that a position left over from building the scene can't pass for
  // the one set on showing.
  close.anchoredPosition = {0.0f, 0.0f};
  size_t mark = soundMark();
  panel.setImmunepanelVisibility(true, engine().find("Canvas"));
  EXPECT_TRUE(menus().ipanel->activeSelf());
  EXPECT_EQ(played("uisource", mark), 1);
  EXPECT_FLOAT_EQ(close.anchoredPosition.x, Immunepanelcontroller::kCloseX);
  EXPECT_FLOAT_EQ(close.anchoredPosition.y, Immunepanelcontroller::kCloseY);
  panel.setImmunepanelVisibility(false, engine().find("Canvas"));
  EXPECT_FALSE(menus().ipanel->activeSelf());
  // Still one: hiding the panel makes no sound.
  EXPECT_EQ(played("uisource", mark), 1);
  // At tutorial step 18 opening the panel is the step's goal.
  TutorialController& tutorial = engine().find("Canvas")->addComponent<TutorialController>();
  // Step 17 must stay as it is, while 18 moves on to 19. The panel is already open on the second
  // pass, so the step advances on the call itself, not on a change from hidden to shown.
  for (int step : {17, 18}) {
    tutorial.currentstep = step;
    panel.setImmunepanelVisibility(true, engine().find("Canvas"));
    EXPECT_EQ(tutorial.currentstep, step == 18 ? 19 : 17);
  }
}

}  // namespace
