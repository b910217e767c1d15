// The tutorial "Stage0" played through its UI: next button clicks, taps and long presses on
// the map, the lymph node's panel and the multi-select button.
#include "control/BattleHudSupport.h"
#include "control/TutorialController.h"
#include "control/aiselect.h"
#include "control/movemap.h"
#include "platform/path/PathAgent.h"
#include "platform/render/Camera.h"

namespace {

class TutorialScenario : public BattleHudRun {
 protected:
  static constexpr const char* kNext = "Canvas/tutorial/dialogpanel/nextimg";

  TutorialController& guide() {
    return *engine().find("Canvas")->getComponent<TutorialController>();
  }
  int step() { return guide().currentstep; }
  void next() { click(kNext); }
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
}

}  // namespace
