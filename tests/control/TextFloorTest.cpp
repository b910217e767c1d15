// Every text of every screen and panel, in all 13 languages, laid out as the screen draws it:
// it fits its box and is never drawn below the floor that reads on a phone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "body/Bodyhud.h"
#include "content/body/DefeatPanel.h"
#include "content/hud/PinchHint.h"
#include "control/TutorialController.h"
#include "core/Language.h"
#include "core/LanguageCodes.h"
#include "frontend/Battleoffer.h"
#include "immune/lymphbig.h"
#include "pathogens/Antigenmind.h"
#include "platform/render/TextRasterizer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasDrawer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "support/HitCheck.h"
#include "support/MenuRun.h"

namespace {

class TextFloor : public MenuRun, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  int laidout = 0;

  void startIn(const std::string& code) {
    start("en_GB", code);
    engine().service<vt::Renderer>().setScreenSize(GetParam().first, GetParam().second);
    offersUsedUpToday();
  }

  // Lays out every text shown now and says which ones leave their box or go below the floor.
  void check(const std::string& state) {
    frames(2);
    vt::Renderer& renderer = engine().service<vt::Renderer>();
    vt::TextRasterizer& rasterizer = engine().service<vt::TextRasterizer>();
    for (vt::Canvas* canvas : renderer.canvases()) {
      if (!canvas->gameObject().activeInHierarchy()) continue;
      for (vt::Text* text : canvas->gameObject().getComponentsInChildren<vt::Text>()) {
        if (!text->gameObject().activeInHierarchy() || text->text.empty()) continue;
        checkOne(state, *canvas, *text, rasterizer);
      }
    }
  }

  void checkOne(const std::string& state, vt::Canvas& canvas, vt::Text& text,
                vt::TextRasterizer& rasterizer) {
    std::optional<vt::Rect> rect = vt::RectTransform::screenRect(text.gameObject());
    if (!rect) return;
    int w = static_cast<int>(std::lround(rect->width));
    int h = static_cast<int>(std::lround(rect->height));
    float k = canvas.scaleFactor() * vt::CanvasDrawer::inheritedScale(text, canvas);
    vt::TextLayout::fit(text, rasterizer, w, h, k);
    const auto& bitmap = text.layout().bitmap;
    std::string what = state + ": " + HitCheck::pathOf(text.gameObject()) + " \"" + text.text + "\"";
    ASSERT_TRUE(bitmap) << what;
    ++laidout;
    int used = text.layout().usedPixelSize;
    // The floor for this kind of text: what the text asks, never below a caption's.
    float least = std::max(text.leastSize, vt::Text::kCaptionSize);
    int floor = static_cast<int>(std::lround(least * k));
    EXPECT_GE(text.leastSize, vt::Text::kCaptionSize - 0.01f) << what << " may shrink below 13 px";
    EXPECT_GE(used, floor) << what << " is drawn at " << used << " px, below the floor of "
                           << floor << " px";
    bool fits = bitmap->width() <= w + 2 && (h <= 0 || bitmap->height() <= h + used / 4 + 2);
    EXPECT_TRUE(fits) << what << " is " << bitmap->width() << "x" << bitmap->height() << " at "
                      << used << " px in its " << w << "x" << h << " box";
  }

  // Puts each of `keys`' translations into the text at `path` in turn and checks it there.
  void checkEach(const std::string& state, const std::string& path,
                 const std::vector<std::string>& texts) {
    vt::GameObject* object = find(path);
    ASSERT_NE(object, nullptr) << path;
    vt::Text& text = *object->getComponent<vt::Text>();
    std::string before = text.text;
    for (const std::string& value : texts) {
      text.text = value;
      check(state + " (" + value + ")");
    }
    text.text = before;
  }

  static std::vector<std::string> translated(std::string_view from, std::string_view to) {
    const auto& keys = Language::keys();
    auto first = std::find(keys.begin(), keys.end(), from);
    auto last = std::find(keys.begin(), keys.end(), to);
    std::vector<std::string> out;
    for (auto it = first; it != keys.end() && it <= last; ++it) {
      out.push_back(Language::getTextTranslate(std::string(*it)));
    }
    return out;
  }

  // Kills every pathogen until the commander declares the victory (more may still be born).
  void winStage1() {
    Antigenmind& mind = *find("antigen")->getComponent<Antigenmind>();
    for (int round = 0; round < 20 && !mind.haswin; ++round) {
      for (vt::GameObject* pathogen : engine().findWithTag("virus")) mind.killAntigen(pathogen, "");
      mind.victoryJudge(mind.livingcounts());
      frames(30);
    }
    ASSERT_TRUE(mind.haswin);
    frames(60);
  }
};

TEST_P(TextFloor, TheMenusAndTheirOffer) {
  for (const auto& language : Language::languages()) {
    std::string code(language.code);
    startIn(code);
    for (const char* screen : {"Face", "Campaign", "Skirmishface", "Settingface"}) {
      open(screen);
      check(code + " " + screen);
    }
    click("Canvas/Frame/language/current");
    check(code + " language list");
    engine().store().deleteKey(Offerquota::today(Offerquota::kMenu));
    open("Campaign");
    click("Canvas/Frame/list/Content/stage0");
    check(code + " menu offer");
  }
  EXPECT_GT(laidout, 13 * 40);
}

TEST_P(TextFloor, TheBattleHudItsPanelsNoticesAndEnds) {
  for (const auto& language : Language::languages()) {
    std::string code(language.code);
    startIn(code);
    engine().store().deleteKey(PinchHint::kStoreKey);
    open("Stage1");
    frames(90);
    check(code + " stage notice");
    std::vector<std::string> notices;
    for (int n = 2; n <= 10; ++n) {
      notices.push_back(Language::getTextTranslate("stage" + std::to_string(n) + "notice"));
    }
    checkEach(code + " stage notice", "Canvas/stagenotice/text", notices);
    click("Canvas/stagenotice/close");
    frames(10);
    check(code + " battle");
    frames(120);
    ASSERT_NE(find("Canvas/pinchhint"), nullptr) << "the pinch hint shows";
    check(code + " pinch hint");
    // Every symptom the notice line can show.
    std::vector<std::string> symptoms = translated("dyslexia", "Anemia");
    symptoms.push_back("~~~" + Language::getTextTranslate("coma"));
    checkEach(code + " notice line", "Canvas/noticebox/text", symptoms);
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
    Battleoffer& offers = *find("Canvas")->getComponent<Battleoffer>();
    for (const char* kind : {"money", "protein"}) {
      engine().store().deleteKey(Offerquota::today(Offerquota::kBattle));
      offers.offer(kind);
      check(code + " " + kind + " offer");
      click("Canvas/Panel/adpanel/card/cancel");
      frames(30);
    }
    winStage1();
    check(code + " victory");
    click("Canvas/win/victorybtn/summary");
    check(code + " summary");
    click("Summary/frame/body/back");

    open("Battlefield");
    frames(30);
    click("Canvas/Panel/medicine");
    check(code + " skirmish medicine panel");
    click("Canvas/Panel/mdcpanel/close");
    frames(20);
    std::vector<std::string> causes;
    for (const DefeatPanel::Cause& cause : DefeatPanel::causes()) {
      causes.push_back(DefeatPanel::causeLine(cause.text));
    }
    find("Canvas")->getComponent<Bodyhud>()->geneDiepanel(nullptr, std::string(DefeatPanel::causes().front().text));
    checkEach(code + " defeat", "Canvas/diepanel/card/cause", causes);
    click("Canvas/diepanel/card/summary");
    check(code + " summary of a defeat");
  }
  EXPECT_GT(laidout, 13 * 200);
}

TEST_P(TextFloor, EveryTutorialDialog) {
  for (const auto& language : Language::languages()) {
    std::string code(language.code);
    startIn(code);
    open("Stage0");
    frames(90);
    TutorialController& guide = *find("Canvas")->getComponent<TutorialController>();
    std::vector<std::string> steps;
    for (int step = 0; step < TutorialController::kSteps; ++step) {
      steps.push_back(std::get<std::string>(guide.stepdes[step].at("des")));
    }
    checkEach(code + " tutorial", "Canvas/tutorial/dialogpanel/dialogtext", steps);
  }
  EXPECT_GT(laidout, 13 * 22 * 5);
}

INSTANTIATE_TEST_SUITE_P(Screens, TextFloor,
                         testing::Values(std::pair{540, 960}, std::pair{1080, 2340}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" +
                                  std::to_string(info.param.second);
                         });

}  // namespace
