// The tutorial "Stage0" played through its UI: next button clicks, taps and long presses on
// the map, the lymph node's panel and the multi-select button.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/hud/TutorialHud.h"
#include "control/BattleHudSupport.h"
#include "control/Thecelltable.h"
#include "control/TutorialController.h"
#include "control/aiselect.h"
#include "control/movemap.h"
#include "core/Globaldatas.h"
#include "immune/Dcellspciialfn.h"
#include "platform/path/PathAgent.h"
#include "platform/render/Renderer.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "scenarios/ImmuneRun.h"
#include "support/HitCheck.h"

namespace {

class TutorialScenario : public BattleHudRun {
 protected:
  static constexpr const char* kNext = "Canvas/tutorial/dialogpanel/nextimg";

  TutorialController& guide() {
    return *engine().find("Canvas")->getComponent<TutorialController>();
  }
  int step() { return guide().currentstep; }
  void next() { click(kNext); }
  vt::GameObject* panel() { return engine().find("Canvas/Panel/immunecellpanel"); }
  bool shown(vt::GameObject* object) { return object && object->activeInHierarchy(); }
  bool selected(vt::GameObject* cell) { return cell->getComponent<aiselect>()->selected; }
  vt::Vec2 screenOf(vt::Vec3 world) {
    vt::Vec3 s = vt::Camera::main()->worldToScreen(world);
    return {s.x, s.y};
  }
  // Plays `lines` (times relative to now, in seconds) and runs `after` seconds.
  void play(const std::string& lines, double after) {
    double now = engine().time().unscaledTime;
    std::string text;
    std::istringstream in(lines);
    std::string line;
    while (std::getline(in, line)) {
      double at = std::stod(line.substr(0, line.find(' ')));
      text += std::to_string(now + at) + line.substr(line.find(' ')) + "\n";
    }
    std::string error;
    std::optional<vt::InputScript> script = vt::InputScript::parse(text, "test", error);
    ASSERT_TRUE(script) << error;
    engine().service<vt::Input>().playScript(std::move(*script));
    run->frames(static_cast<int>(after * 60.0));
  }
  std::string at(vt::Vec2 p) { return std::to_string(p.x) + " " + std::to_string(p.y); }
  void tap(vt::Vec3 world) { play("0.0 press " + at(screenOf(world)) + "\n0.08 release\n", 0.4); }
  void longPress(vt::Vec2 pixel) { play("0.0 press " + at(pixel) + "\n1.6 release\n", 2.0); }
  // Runs until `done` or `limit` seconds.
  bool waitFor(const std::function<bool()>& done, int limit) {
    for (int s = 0; s < limit * 4; ++s) {
      if (done()) return true;
      run->frames(15);
    }
    return done();
  }
};

TEST_F(TutorialScenario, AnUnattendedTutorialStaysAtItsFirstStep) {
  open("Stage0");
  run->frames(60 * 30);
  EXPECT_EQ(step(), 0);
  EXPECT_TRUE(shown(guide().dialogpanel.get()));
  EXPECT_FALSE(shown(guide().pointer.get()));
  EXPECT_FALSE(engine().find("Main Camera")->getComponent<movemap>()->enabled());
  EXPECT_FALSE(shown(guide().toucher.get()));
  EXPECT_FALSE(shown(guide().multis.get()));
  EXPECT_FALSE(shown(guide().firstdentri.get()));
  EXPECT_FALSE(shown(guide().circlemark.get()));
  EXPECT_EQ(guide().dialogtext->text, Language::getTextTranslate("step0"));
  EXPECT_EQ(guide().stepdes.size(), 22u);
}

TEST_F(TutorialScenario, StepsReadTheirRecordsAndTheFirstNineMoveOnByTheButton) {
  open("Stage0");
  TutorialController& g = guide();
  const auto& r = g.stepdes;
  EXPECT_EQ(std::get<std::string>(r[3].at("name")), "step3");
  EXPECT_EQ(std::get<int>(r[3].at("index")), 3);
  EXPECT_TRUE(TutorialController::has(r[10], "isten"));
  EXPECT_TRUE(TutorialController::has(r[20], "torwardsbcell"));
  EXPECT_TRUE(TutorialController::flag(r[20], "neeshowhand"));
  for (int n = 0; n < 22; ++n) EXPECT_TRUE(TutorialController::flag(r[n], "shownext")) << n;
  movemap& map = *engine().find("Main Camera")->getComponent<movemap>();
  for (int n = 1; n <= 8; ++n) {
    next();
    ASSERT_EQ(step(), n);
    EXPECT_TRUE(shown(g.pointer.get())) << n;
    EXPECT_FALSE(map.enabled()) << n;
    EXPECT_EQ(g.dialogtext->text, Language::getTextTranslate("step" + std::to_string(n)));
  }
  EXPECT_FLOAT_EQ(g.pointerdeg, -180.0f) << "aimed at the first pathogen";
  next();
  EXPECT_EQ(step(), 9);
  EXPECT_TRUE(map.enabled());
  // Next without selecting the macrophage asks again; more presses change nothing.
  next();
  EXPECT_EQ(step(), 10);
  next();
  EXPECT_EQ(step(), 10);
  EXPECT_TRUE(shown(g.pointer.get())) << "step 10 shows the pointer by its mark";
}

TEST_F(TutorialScenario, AScriptPlaysTheTutorialToItsEnd) {
  open("Stage0");
  TutorialController& g = guide();
  while (step() < 9) next();
  vt::GameObject* macrophage = g.firstmacph.get();
  vt::GameObject* dendritic = g.firstdentri.get();
  ASSERT_NE(macrophage, nullptr);
  ASSERT_NE(dendritic, nullptr);
  EXPECT_EQ(macrophage->name(), "Macrophages");
  EXPECT_EQ(macrophage->getComponent<aiselect>()->getTutorialcellType(), "tu-ma");
  EXPECT_EQ(dendritic->getComponent<aiselect>()->getTutorialcellType(), "tu-de");

  // The map is the player's from step 9: zoom in on the lymph node.
  play("0.0 wheel " + at(screenOf(g.lymph->transform().position())) + " 20\n", 0.5);
  // 9: a tap on the macrophage selects it and moves on to 11.
  tap(macrophage->transform().position());
  ASSERT_EQ(step(), 11);
  EXPECT_TRUE(selected(macrophage));
  // 11: the next button does nothing; an order elsewhere is refused; the pathogen is the goal.
  next();
  EXPECT_EQ(step(), 11);
  tap(g.firstanti->transform().position());
  ASSERT_TRUE(waitFor([&] { return step() == 12; }, 60)) << "step " << step();
  // 12: next does nothing while it is selected; a long press on empty ground deselects it.
  next();
  EXPECT_EQ(step(), 12);
  longPress({470.0f, 250.0f});
  ASSERT_EQ(step(), 13);
  EXPECT_TRUE(shown(dendritic));
  next();
  ASSERT_EQ(step(), 14);
  // 14: selecting the dendritic cell does not move on; the next button goes to 16.
  tap(dendritic->transform().position());
  EXPECT_TRUE(selected(dendritic));
  EXPECT_EQ(step(), 14);
  next();
  ASSERT_EQ(step(), 16);
  next();
  EXPECT_EQ(step(), 16);
  // Beside the macrophage, which stands where the first pathogen was.
  tap({TutorialController::kPutaoCenter.x + 0.2f, TutorialController::kPutaoCenter.y + 0.2f, 0.0f});
  EXPECT_TRUE(dendritic->getComponent<vt::PathAgent>()->hasDestination());
  // The band of staphylococci to catch has come around the step's point.
  EXPECT_EQ(engine().find("antigen")->children().size(), 7u);
  // 16: two seizures of the green variant capture its marker.
  ASSERT_TRUE(waitFor([&] { return step() == 17; }, 30)) << "step " << step();
  Dcellspciialfn& carrier = *dendritic->getComponent<Dcellspciialfn>();
  EXPECT_EQ(carrier.mhc, "MHC_b_putao+common");
  EXPECT_TRUE(shown(dendritic->findChild("MHC")));

  // 17: next does nothing; a tap on the lymph node sends the selected carrier home, where it
  // fades; the node learns the marker.
  next();
  EXPECT_EQ(step(), 17);
  vt::Ref<vt::GameObject> sent = dendritic;
  tap(g.lymph->transform().position());
  EXPECT_FALSE(shown(panel())) << "no panel before step 18";
  ASSERT_TRUE(waitFor([&] { return step() == 18; }, 30)) << "step " << step();
  EXPECT_FALSE(sent) << "the carrier faded into the node";
  EXPECT_EQ(Globaldatas::mhclist, std::vector<std::string>{"MHC_b_putao+common"});

  // 18: next does nothing; the tap on the node opens its panel, with the B cell entry.
  next();
  EXPECT_EQ(step(), 18);
  tap(g.lymph->transform().position());
  ASSERT_EQ(step(), 19);
  ASSERT_TRUE(shown(panel()));
  ASSERT_NE(engine().find(std::string(ImmuneRun::kContent) + "Bcell/addmore"), nullptr);

  // 19: only the B cell's plus works: the macrophage's plus raises nothing.
  Thecelltable& camp = *engine().find("thecell")->getComponent<Thecelltable>();
  const int macrophages = camp.cellcountsdic["Macrophages"];
  click(std::string(ImmuneRun::kContent) + "Macrophages/addmore");
  run->frames(60 * 6);
  EXPECT_EQ(camp.cellcountsdic["Macrophages"], macrophages);
  EXPECT_EQ(step(), 19);
  click(std::string(ImmuneRun::kContent) + "Bcell/addmore");
  click(std::string(ImmuneRun::kContent) + "Bcell/addmore");
  ASSERT_TRUE(waitFor([&] { return step() == 20; }, 30))
      << "B cells " << camp.cellcountsdic["Bcell"];
  EXPECT_EQ(camp.cellcountsdic["Bcell"], 2);
  run->frames(30);
  EXPECT_FALSE(shown(panel())) << "the panel closes after the second B cell";
  EXPECT_TRUE(shown(g.multiselect.get()));
  EXPECT_TRUE(shown(g.multis.get()));

  std::vector<vt::GameObject*> bcells;
  for (const auto& ref : camp.aliveimcelllist) {
    if (ref && ref->name() == "Bcell") bcells.push_back(ref.get());
  }
  ASSERT_EQ(bcells.size(), 2u);
  // 20: next does nothing; a selection of one B cell does not move on.
  next();
  EXPECT_EQ(step(), 20);
  tap(bcells[0]->transform().position());
  EXPECT_TRUE(selected(bcells[0]));
  EXPECT_EQ(step(), 20);
  // Zoomed out a little to see both, two fingers with the multi-select button on, where the
  // hint's fingertips are.
  play("0.0 wheel " + at(screenOf(g.lymph->transform().position())) + " -6\n", 0.5);
  float k = engine().find("Canvas")->getComponent<vt::Canvas>()->scaleFactor();
  auto fingertip = [&](const char* name) {
    vt::GameObject* finger = g.multiselect->findChild(name);
    return finger->getComponent<vt::RectTransform>()->anchoredPosition * k;
  };
  vt::Vec2 low = fingertip("finger1");
  vt::Vec2 high = fingertip("finger2");
  for (vt::GameObject* cell : bcells) {
    vt::Vec2 p = screenOf(cell->transform().position());
    EXPECT_TRUE(p.x > low.x && p.x < high.x && p.y < low.y && p.y > high.y)
        << "between the tips " << at(low) << " " << at(high) << " cell " << at(p);
  }
  play("0.0 click Canvas/Panel/multiselection\n0.2 touches " + at(low) + " " + at(high) +
           "\n0.3 touches " + at(low) + " " + at(high) + "\n0.4 lift\n",
       0.8);
  ASSERT_EQ(step(), 21);
  EXPECT_TRUE(selected(bcells[0]));
  EXPECT_TRUE(selected(bcells[1]));
  EXPECT_TRUE(shown(g.circlemark.get()));

  // 21: next does nothing; the order to the target ring ends the tutorial.
  next();
  EXPECT_EQ(step(), 21);
  EXPECT_TRUE(shown(g.dialogpanel.get()));
  auto toRing = [](vt::GameObject* cell) {
    vt::Vec3 p = cell->transform().position();
    return std::hypot(p.x - TutorialHud::kTargetX, p.y - TutorialHud::kTargetY);
  };
  const float before[2] = {toRing(bcells[0]), toRing(bcells[1])};
  tap({TutorialHud::kTargetX, TutorialHud::kTargetY, 0.0f});
  EXPECT_FALSE(shown(g.dialogpanel.get()));
  EXPECT_FALSE(shown(g.pointer.get()));
  EXPECT_EQ(macrophage->getComponent<aiselect>()->getTutorialcellType(), "");
  run->frames(60 * 3);
  for (size_t n = 0; n < 2; ++n) {
    EXPECT_LT(toRing(bcells[n]), before[n] - 0.5f) << "the B cells head for the ring";
  }
}


// The tutorial as a new player follows it: at the zoom the battle opens at, pressing only where
// the arrow's tip and the hint's fingertips are on screen (and the dialog's next button).
class TutorialByTheTips : public TutorialScenario,
                          public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  void openAt(int width, int height) {
    RunOptions options;
    options.scene = "Stage0";
    options.autoDismiss = true;
    run = std::make_unique<ScenarioRun>(options);
    engine().service<vt::Renderer>().setScreenSize(width, height);
    ASSERT_TRUE(run->load());
    run->frames(60);
  }
  std::optional<vt::Vec2> centreOf(vt::GameObject* object) {
    if (!object || !object->activeInHierarchy()) return std::nullopt;
    std::optional<vt::Rect> rect = vt::RectTransform::screenRect(*object);
    if (!rect) return std::nullopt;
    return rect->center();
  }
  // The arrow's tip, once the step has settled (the camera may glide first).
  vt::Vec2 tip() {
    run->frames(50);
    for (const std::string& fault : HitCheck::faults(engine())) {
      ADD_FAILURE() << "step " << step() << ": " << fault;
    }
    std::optional<vt::Vec2> at = guide().pointerTip();
    EXPECT_TRUE(at) << "step " << step() << " shows no arrow";
    if (at && guide().pointeraims[static_cast<size_t>(step())].empty()) {
      // A tip on the map is on screen and on open map, where a press reaches the map.
      vt::Renderer& screen = engine().service<vt::Renderer>();
      EXPECT_TRUE(at->x > 0.0f && at->y > 0.0f &&
                  at->x < static_cast<float>(screen.screenWidth()) &&
                  at->y < static_cast<float>(screen.screenHeight()))
          << "step " << step() << " tip off the screen at " << this->at(*at);
      vt::GameObject* hit = engine().service<vt::EventSystem>().raycast(*at);
      EXPECT_EQ(hit, nullptr) << "step " << step() << " tip lies on "
                              << (hit ? HitCheck::pathOf(*hit) : "");
    }
    return at.value_or(vt::Vec2{});
  }
  void pressAt(vt::Vec2 p, double hold = 0.08, double after = 0.4) {
    play("0.0 press " + at(p) + "\n" + std::to_string(hold) + " release\n", after);
  }
  void pressNext() {
    std::optional<vt::Vec2> button = centreOf(guide().nextimg.get());
    ASSERT_TRUE(button);
    pressAt(*button, 0.08, 0.2);
  }
  // Step 12's fingertip is on open map (no HUD element, no dialog takes a press there) and a
  // long press there deselects the macrophage.
  void longPressAtTheFingertip() {
    std::optional<vt::Vec2> blank = centreOf(guide().longpresshint.get());
    ASSERT_TRUE(blank) << "no fingertip at step 12";
    vt::Renderer& screen = engine().service<vt::Renderer>();
    EXPECT_TRUE(blank->x > 0.0f && blank->y > 0.0f &&
                blank->x < static_cast<float>(screen.screenWidth()) &&
                blank->y < static_cast<float>(screen.screenHeight()))
        << "fingertip off the screen at " << at(*blank);
    vt::GameObject* hit = engine().service<vt::EventSystem>().raycast(*blank);
    EXPECT_EQ(hit, nullptr) << "the fingertip lies on " << (hit ? HitCheck::pathOf(*hit) : "");
    pressAt(*blank, 1.6, 2.0);
  }
  // The arrow's tip lies on the HUD element its step names.
  void expectTipOnItsElement() {
    const std::string& path = guide().pointeraims[static_cast<size_t>(step())];
    if (path.empty()) return;
    vt::Vec2 t = tip();
    std::optional<vt::Rect> rect = vt::RectTransform::screenRect(*engine().find(path));
    ASSERT_TRUE(rect) << path;
    EXPECT_TRUE(rect->contains(t)) << "step " << step() << " tip " << at(t) << " off " << path;
  }
};

TEST_P(TutorialByTheTips, PlaysToItsEndPressingOnlyWherePointersAndFingertipsAre) {
  auto [width, height] = GetParam();
  openAt(width, height);
  TutorialController& g = guide();
  vt::Renderer& screen = engine().service<vt::Renderer>();
  ASSERT_EQ(screen.screenWidth(), width);
  for (int n = 0; n < 9; ++n) {
    if (n > 0) expectTipOnItsElement();
    if (n == 7 || n == 8) tip();
    pressNext();
    ASSERT_EQ(step(), n + 1);
  }
  // From step 7 on the camera has come near the tutorial's units.
  run->frames(60);
  EXPECT_LE(vt::Camera::main()->orthographicSize, TutorialController::kGuideSize + 0.01f);
  vt::GameObject* macrophage = g.firstmacph.get();
  vt::GameObject* dendritic = g.firstdentri.get();
  // 9: the macrophage where the arrow points.
  pressAt(tip());
  ASSERT_EQ(step(), 11);
  // 11: the first pathogen where the arrow points.
  pressAt(tip());
  ASSERT_TRUE(waitFor([&] { return step() == 12; }, 60)) << "step " << step();
  // 12: a long press where the fingertip shows empty ground.
  run->frames(50);
  longPressAtTheFingertip();
  ASSERT_EQ(step(), 13);
  tip();
  pressNext();
  ASSERT_EQ(step(), 14);
  // 14: the dendritic cell where the arrow points, then next.
  pressAt(tip());
  EXPECT_TRUE(selected(dendritic));
  pressNext();
  ASSERT_EQ(step(), 16);
  // 16: where the arrow points, the cell goes and catches the band's green variant.
  pressAt(tip());
  EXPECT_TRUE(dendritic->getComponent<vt::PathAgent>()->hasDestination());
  ASSERT_TRUE(waitFor([&] { return step() == 17; }, 40)) << "step " << step();
  // 17 and 18: the lymph node, where the arrow points.
  pressAt(tip());
  ASSERT_TRUE(waitFor([&] { return step() == 18; }, 40)) << "step " << step();
  pressAt(tip());
  ASSERT_EQ(step(), 19);
  ASSERT_TRUE(shown(panel()));
  // 19: the arrow's tip is on the B cell entry's plus, in sight of the dialog.
  expectTipOnItsElement();
  vt::Vec2 plus = tip();
  pressAt(plus, 0.08, 0.2);
  pressAt(plus, 0.08, 0.2);
  ASSERT_TRUE(waitFor([&] { return step() == 20; }, 30)) << "step " << step();
  run->frames(60);
  // 20: the multi-select button where its hand points, then two fingers on the fingertips.
  vt::GameObject* hand = g.multis->findChild("pointer");
  std::optional<vt::Rect> handRect = vt::RectTransform::screenRect(*hand);
  ASSERT_TRUE(handRect && hand->activeInHierarchy());
  vt::Vec2 handTip{handRect->center().x, handRect->y + 0.1f * handRect->height};
  std::optional<vt::Vec2> one = centreOf(g.multiselect->findChild("finger1"));
  std::optional<vt::Vec2> two = centreOf(g.multiselect->findChild("finger2"));
  ASSERT_TRUE(one && two);
  play("0.0 press " + at(handTip) + "\n0.08 release\n0.3 touches " + at(*one) + " " + at(*two) +
           "\n0.4 touches " + at(*one) + " " + at(*two) + "\n0.5 lift\n",
       0.9);
  ASSERT_EQ(step(), 21) << "tips " << at(*one) << " " << at(*two);
  // 21: the target ring where the arrow points: the tutorial ends.
  pressAt(tip());
  EXPECT_TRUE(g.finished);
  EXPECT_FALSE(shown(g.dialogpanel.get()));
  EXPECT_EQ(macrophage->getComponent<aiselect>()->getTutorialcellType(), "");
}

// However the player has moved the map, step 12's fingertip stays where a long press works.
TEST_P(TutorialByTheTips, TheLongPressFingertipAvoidsTheHudWhereverTheMapIs) {
  auto [width, height] = GetParam();
  openAt(width, height);
  TutorialController& g = guide();
  while (step() < 9) pressNext();
  run->frames(60);
  pressAt(tip());
  ASSERT_EQ(step(), 11);
  pressAt(tip());
  ASSERT_TRUE(waitFor([&] { return step() == 12; }, 60)) << "step " << step();
  run->frames(60);
  // The map moved so that the point beside the macrophage lies under the notice line.
  vt::Camera& camera = *vt::Camera::main();
  vt::GameObject* notices = engine().find("Canvas/noticebox");
  ASSERT_NE(notices, nullptr);
  std::optional<vt::Rect> line = vt::RectTransform::screenRect(*notices);
  ASSERT_TRUE(line);
  vt::Vec3 macrophage = g.firstmacph->transform().position();
  vt::Vec3 beside{macrophage.x + TutorialController::kBlankOffset.x,
                  macrophage.y + TutorialController::kBlankOffset.y, 0.0f};
  vt::Vec3 shown = camera.worldToScreen(beside);
  vt::Vec3 wanted = camera.screenToWorld({shown.x, line->center().y, shown.z});
  vt::Vec3 from = camera.transform().position();
  camera.transform().setPosition({from.x, from.y - (wanted.y - beside.y), from.z});
  ASSERT_NE(engine().service<vt::EventSystem>().raycast(
                vt::Vec2{camera.worldToScreen(beside).x, camera.worldToScreen(beside).y}),
            nullptr)
      << "the point beside the macrophage is under the HUD now";
  run->frames(10);
  longPressAtTheFingertip();
  EXPECT_EQ(step(), 13);
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialByTheTips,
                         testing::Values(std::pair{540, 960}, std::pair{720, 1280},
                                         std::pair{1080, 2340}, std::pair{1280, 720}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" +
                                  std::to_string(info.param.second);
                         });

TEST_F(TutorialScenario, AfterTheEndTheRingStaysHiddenAndThePathogensThatRemainComeIntoView) {
  open("Stage0");
  TutorialController& g = guide();
  // The player has looked away, at the head.
  vt::Camera& camera = *vt::Camera::main();
  camera.orthographicSize = 4.0f;
  camera.transform().setPosition({0.0f, 9.0f, camera.transform().position().z});
  g.receiveMsg(true);
  run->frames(60);
  std::vector<vt::GameObject*> germs = engine().findWithTag("virus");
  ASSERT_FALSE(germs.empty());
  EXPECT_FALSE(shown(g.circlemark.get()));
  vt::Renderer& screen = engine().service<vt::Renderer>();
  for (vt::GameObject* germ : germs) {
    vt::Vec2 p = screenOf(germ->transform().position());
    EXPECT_TRUE(p.x > 0.0f && p.x < static_cast<float>(screen.screenWidth()) && p.y > 0.0f &&
                p.y < static_cast<float>(screen.screenHeight()))
        << germ->name() << " out of sight at " << at(p);
    EXPECT_EQ(engine().service<vt::EventSystem>().raycast(p), nullptr)
        << germ->name() << " under the HUD at " << at(p);
  }
  // The ring does not come back, whatever the pathogens do.
  run->frames(120);
  EXPECT_FALSE(shown(g.circlemark.get()));
}

}  // namespace
