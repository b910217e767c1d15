// Only what the player is meant to press takes presses: at four screen sizes, in every state of
// the menus and the battle HUD, the centre of every control is the control itself.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "content/body/OrganLabels.h"
#include "control/TutorialController.h"
#include "core/LanguageCodes.h"
#include "frontend/Battleoffer.h"
#include "immune/lymphbig.h"
#include "pathogens/Antigenmind.h"
#include "platform/render/Camera.h"
#include "platform/render/TextRasterizer.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "support/HitCheck.h"
#include "support/MenuRun.h"

namespace {

// Brings the game into one state after another through clicks and direct calls, and calls check in
// each one. check collects faults without ending the test, so a single run can report faults from
// several states, each under the state's name. The presses are tried at each screen size of the
// table at the end, the texts in each language of the game. Order matters in these walks: a panel
// is closed before the next is opened, unless the overlap itself is being looked at, because a
// panel left open could take the presses meant for what lies below it.
class HitTable : public MenuRun, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  HitTable() {
    // With today's offers spent, no offer panel comes up in the middle of a walk; a test that
    // wants one deletes the matching key first.
    offersUsedUpToday();
    engine().service<vt::Renderer>().setScreenSize(GetParam().first, GetParam().second);
  }
  // Every control of the current state takes its own press.
  void check(const std::string& state) {
    // Lets the last click or call take effect before the controls are looked at.
    frames(2);
    for (const std::string& fault : HitCheck::faults(engine())) ADD_FAILURE() << state << ": " << fault;
  }
  bool shown(const std::string& path) {
    vt::GameObject* object = find(path);
    // A path that is not found counts as not shown, and so does an object whose parent is switched
    // off.
    return object && object->activeInHierarchy();
  }
  void openBattle(const std::string& scene) {
    open(scene);
    frames(90);
    // The notice is optional, so one helper serves scenes with and without it; where it appears it
    // is checked too and then closed, since it would lie over the battle controls.
    if (shown("Canvas/stagenotice")) {
      check(scene + " notice");
      click("Canvas/stagenotice/close");
    }
    frames(10);
  }
  void scrollMedicines(bool toEnd) {
    vt::ScrollList& list =
        *find("Canvas/Panel/mdcpanel/list")->getComponent<vt::ScrollList>();
    // A position of 0 is the top of the list and maxScroll its end; the two views together bring
    // both the first and the last rows under the check.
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
  // Calls the organ's click handler directly, so the panel opens without a press having to hit the
  // right spot on the map.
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
  // The constructor used up the battle offers as well, so their count for today is cleared before
  // one is asked for.
  engine().store().deleteKey(Offerquota::today(Offerquota::kBattle));
  // Made while the medicine panel is still open, to look at one panel lying over another; the
  // protein offer further down comes with that panel closed.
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
  Antigenmind& mind = *find("antigen")->getComponent<Antigenmind>();
  // Kills whatever carries the tag and then has the outcome judged at once from the living counts,
  // so victory does not depend on how a fight goes. The frames after it give the victory panel
  // time to appear.
  for (vt::GameObject* pathogen : engine().findWithTag("virus")) mind.killAntigen(pathogen, "");
  mind.victoryJudge(mind.livingcounts());
  frames(90);
  check("victory panel");
  click("Canvas/win/victorybtn/summary");
  ASSERT_TRUE(shown("Summary"));
  check("summary over the victory panel");
}

TEST_P(HitTable, TheSkirmishListsEveryMedicineAndItsDefeatPanelTakesEveryPress) {
  openBattle("Battlefield");
  click("Canvas/Panel/medicine");
  // Two passes, first at the top and then at the end of the list, as a single view cannot show the
  // rows of a long list.
  for (bool end : {false, true}) {
    scrollMedicines(end);
    check(end ? "skirmish medicines, scrolled" : "skirmish medicines");
  }
  click("Canvas/Panel/mdcpanel/close");
  frames(20);
  // The panel is made from its template under the canvas, which reaches the defeat view without
  // losing a battle.
  engine().instantiate(*engine().resources().findTemplate("diepanel"), find("Canvas"));
  check("defeat panel");
  click("Canvas/diepanel/summary");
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


// Every text on screen, laid out as the screen draws it, fits its box at a readable size.
class TextFit : public MenuRun {
 protected:
  static constexpr int kLeastPixels = 9;
  // Counts the texts examined over all calls of check, so that the end of the test can tell a real
  // pass from one where nothing was found.
  int laidout = 0;
  void check(const std::string& state) {
    frames(2);
    vt::Renderer& renderer = engine().service<vt::Renderer>();
    vt::TextRasterizer& rasterizer = engine().service<vt::TextRasterizer>();
    // Pixels per layout unit; font sizes are kept in layout units while the boxes below are
    // already in pixels.
    float k = vt::Canvas::screenScale();
    for (vt::Canvas* canvas : renderer.canvases()) {
      if (!canvas->gameObject().activeInHierarchy()) continue;
      for (vt::Text* text : canvas->gameObject().getComponentsInChildren<vt::Text>()) {
        // Hidden and empty texts draw nothing and are left out of the count as well.
        if (!text->gameObject().activeInHierarchy() || text->text.empty()) continue;
        std::optional<vt::Rect> rect = vt::RectTransform::screenRect(text->gameObject());
        if (!rect) continue;
        int w = static_cast<int>(std::lround(rect->width));
        int h = static_cast<int>(std::lround(rect->height));
        // A font size of 20 at a scale of 0.72 is 14.4 and is laid out at 14 pixels.
        int size = static_cast<int>(std::lround(text->fontSize * k));
        vt::TextLayout::update(*text, rasterizer, w, h, size);
        const auto& bitmap = text->layout().bitmap;
        ASSERT_TRUE(bitmap) << state << ": " << HitCheck::pathOf(text->gameObject());
        ++laidout;
        // The size after any shrinking, which may be below the one asked for; it is this size that
        // has to stay readable.
        int used = text->layout().usedPixelSize;
        // Width may be over by 2 pixels for rounding. Height counts only for a text that shrinks
        // to fit and has a box height, and may be over by a quarter of the used size plus 2: at 16
        // pixels in a box 40 high, up to 40 + 4 + 2 = 46.
        bool fits = bitmap->width() <= w + 2 && (!text->shrinkToFit || h <= 0 ||
                                                 bitmap->height() <= h + used / 4 + 2);
        EXPECT_TRUE(fits && used >= kLeastPixels)
            << state << ": " << HitCheck::pathOf(text->gameObject()) << " \"" << text->text
            << "\" is " << bitmap->width() << "x" << bitmap->height() << " at " << used
            << " px in " << w << "x" << h;
      }
    }
  }
};

TEST_F(TextFit, EveryTextFitsItsBoxInEveryLanguage) {
  for (const auto& language : Language::languages()) {
    std::string code(language.code);
    // Adds the language to failures that come from a click as well, where no state name is
    // printed.
    SCOPED_TRACE(code);
    start("en_GB", code);
    offersUsedUpToday();
    for (const char* screen : {"Face", "Campaign", "Skirmishface", "Settingface"}) {
      open(screen);
      check(code + " " + screen);
    }
    open("Stage1");
    frames(90);
    check(code + " stage notice");
    click("Canvas/stagenotice/close");
    find("lymph")->getComponent<lymphbig>()->regsterClicks();
    check(code + " immune cell panel");
    click("Canvas/Panel/immunecellpanel/close");
    frames(20);
    click("Canvas/Panel/medicine");
    check(code + " medicine panel");
    click("Canvas/Panel/mdcpanel/close");
    click("Canvas/setting");
    check(code + " pause panel");
    click("Canvas/settingpanel/resume");
    // The offers were spent at the start of this language's pass, so the count is cleared again or
    // the offer would not come.
    engine().store().deleteKey(Offerquota::today(Offerquota::kBattle));
    find("Canvas")->getComponent<Battleoffer>()->offer("money");
    check(code + " money offer");
    click("Canvas/Panel/adpanel/card/cancel");
    Antigenmind& mind = *find("antigen")->getComponent<Antigenmind>();
    for (vt::GameObject* pathogen : engine().findWithTag("virus")) mind.killAntigen(pathogen, "");
    mind.victoryJudge(mind.livingcounts());
    frames(90);
    check(code + " victory");
    click("Canvas/win/victorybtn/summary");
    check(code + " summary");
    // Leaves the summary before the next scene is opened.
    click("Summary/frame/body/back");
    open("Battlefield");
    frames(30);
    engine().instantiate(*engine().resources().findTemplate("diepanel"), find("Canvas"));
    check(code + " defeat");
    open("Stage0");
    frames(90);
    TutorialController& guide = *find("Canvas")->getComponent<TutorialController>();
    for (int step = 0; step < TutorialController::kSteps; ++step) {
      // Each step's text is put straight into the dialog, so steps that wait for an action on the
      // map are measured without playing them. The entry must hold a string, as std::get throws on
      // another type.
      guide.dialogtext->text = std::get<std::string>(guide.stepdes[step].at("des"));
      check(code + " tutorial step " + std::to_string(step));
    }
  }
  // Guards against a pass with nothing to look at: if the walks found no active texts, the checks
  // inside the loops would not run at all.
  EXPECT_GT(laidout, 13 * 100) << "texts were laid out and looked at";
}

}  // namespace
