/*
 * Checks what is laid over a running scene: the loading screen, the toast and the debug console.
 * Time is measured by counting frames of a sixtieth of a second, the rate the console test expects
 * to read, so 0.25 seconds are 15 frames and two seconds are 120. The waiting loops have an upper
 * bound, so an overlay that never goes away fails the test instead of hanging it.
 */
#include <gtest/gtest.h>

#include "UiScene.h"
#include "platform/core/Engine.h"
#include "platform/ui/DebugConsole.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/SceneLoader.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toast.h"

namespace {

// Two scenes whose builders count their runs and leave a root object behind, so a test can tell
// which scene was built, how often, and whether the old one is gone.
struct Scenes : UiScene {
  int builtA = 0;
  int builtB = 0;
  Scenes() {
    engine.scenes().registerScene("A", [this](vt::Scene&) {
      ++builtA;
      engine.createObject("a-root");
    });
    engine.scenes().registerScene("B", [this](vt::Scene&) {
      ++builtB;
      engine.createObject("b-root");
    });
    engine.loadSceneNow("A");
  }
};

TEST(SceneLoaderTest, ShowsTheScreenThenBuildsTheSceneThenGoesAway) {
  Scenes s;
  vt::SceneLoader& loader = s.engine.service<vt::SceneLoader>();
  loader.minimumSeconds = 0.25f;
  // An unknown scene name is refused at once and leaves the loader idle.
  EXPECT_FALSE(loader.load("Nowhere"));
  EXPECT_FALSE(loader.loading());

  ASSERT_TRUE(loader.load("B"));
  EXPECT_TRUE(loader.loading());
  vt::GameObject* screen = s.engine.find("LoadingScreen");
  ASSERT_NE(screen, nullptr);
  // Persistent, because the screen has to outlive scene A, whose objects are gone once B is built.
  EXPECT_TRUE(screen->persistent());
  s.frame();  // the frame that shows the screen over the old scene
  EXPECT_EQ(s.engine.scenes().activeName(), "A");
  EXPECT_EQ(s.builtB, 0);
  float early = loader.progress();
  EXPECT_LT(early, 1.0f);
  // The screen takes every press while it is up.
  EXPECT_NE(s.engine.service<vt::EventSystem>().raycast({270, 480}), nullptr);

  s.frame();  // builds B at the end of this frame
  EXPECT_EQ(s.engine.scenes().activeName(), "B");
  EXPECT_EQ(s.builtB, 1);
  EXPECT_NE(s.engine.find("b-root"), nullptr);
  EXPECT_EQ(s.engine.find("a-root"), nullptr);
  EXPECT_TRUE(loader.loading()) << "still up while the bar fills";
  EXPECT_GE(loader.progress(), early);

  // Starts at 2 for the two frames already run above, so the total can be held against the 15 of
  // the minimum time.
  int frames = 2;
  while (loader.loading() && frames < 200) {
    s.frame();
    ++frames;
  }
  EXPECT_FALSE(loader.loading());
  EXPECT_FLOAT_EQ(loader.progress(), 1.0f);
  EXPECT_GE(frames, 15) << "stays up at least the minimum time";
  EXPECT_EQ(s.engine.find("LoadingScreen"), nullptr) << "hidden";
  EXPECT_EQ(s.builtB, 1);
  EXPECT_EQ(s.engine.service<vt::EventSystem>().raycast({270, 480}), nullptr);
}

TEST(ToastTest, ShowsAtTheTopForTwoSecondsEvenWhilePaused) {
  UiScene s;
  vt::Toast& toast = s.engine.service<vt::Toast>();
  // Stops scaled time, so the toast can run out only if it counts real time.
  s.engine.time().timeScale = 0.0f;
  toast.show("Thank you");
  EXPECT_TRUE(toast.visible());
  vt::GameObject* panel = s.engine.find("Toast/Panel");
  ASSERT_NE(panel, nullptr);
  std::optional<vt::Rect> rect = vt::RectTransform::canvasRect(*panel);
  EXPECT_GT(rect->y, 1333.0f * 0.8f) << "near the top";
  EXPECT_EQ(s.engine.service<vt::EventSystem>().raycast(s.pixels(rect->center())), nullptr)
      << "it never takes a press";
  int frames = 0;
  while (toast.visible() && frames < 500) {
    s.frame();
    ++frames;
  }
  // Two seconds at 60 frames each, with one frame either way for rounding.
  EXPECT_NEAR(frames, 120, 1);
  toast.show("Again", 0.5f);
  EXPECT_EQ(s.engine.find("Toast/Panel/Text")->getComponent<vt::Text>()->text, "Again");
}

TEST(DebugConsoleTest, CountsObjectsAndTogglesWithF3UnlessItsObjectIsOff) {
  UiScene s;
  vt::GameObject& holder = s.engine.createObject("DebugConsole");
  vt::DebugConsole& console = holder.addComponent<vt::DebugConsole>();
  for (int i = 0; i < 5; ++i) s.engine.createObject("thing");
  // About two thirds of a second of frames before the frame rate is read.
  for (int i = 0; i < 40; ++i) s.frame();
  EXPECT_NE(console.summary().find("FPS 60.0"), std::string::npos) << console.summary();
  EXPECT_NE(console.summary().find("objects"), std::string::npos);
  vt::GameObject* panel = holder.findChild("Console");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->activeSelf());

  vt::InputEvent f3(vt::InputEvent::Type::KeyDown);
  f3.key = vt::Key::F3;
  s.input().push(f3);
  s.frame();
  EXPECT_FALSE(console.shown);
  EXPECT_FALSE(panel->activeSelf());
  s.input().push(f3);
  s.frame();
  EXPECT_TRUE(panel->activeSelf());

  // Switches off the holder, not the panel: the panel disappears with its parent, and shown keeps
  // its value because the key press is not taken.
  holder.setActive(false);  // code hides it
  s.input().push(f3);
  s.frame();
  EXPECT_FALSE(panel->activeInHierarchy());
  EXPECT_TRUE(console.shown) << "F3 does not reach a hidden console";
}

}  // namespace
