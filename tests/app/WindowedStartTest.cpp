// A battle opened straight from the command line in a real window (run under Xvfb by the
// WindowedStart ctest entry): it starts behind its notice, not behind the pause panel, and its
// time runs once the notice is closed. Window events of the game's own making (the window made
// again for the GL renderer) are not the player leaving the game; going to the background is.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "app/WindowedSession.h"
#include "core/Battlepause.h"
#include "platform/core/Display.h"
#include "platform/core/GameObject.h"
#include "platform/core/TempDir.h"
#include "stage/StageConfiguation.h"

namespace {

class WindowedStart : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!vt::displayAvailable()) {
      // The ctest entry that runs this under Xvfb asks for a display; the plain run has none.
      if (std::getenv("VANTORRA_NEED_DISPLAY")) FAIL() << "no display under Xvfb";
      GTEST_SKIP() << "no display";
    }
    options_.scene = "Stage1";
    options_.lang = "en_GB";
    options_.dataDir = (dir_.path() / "data").string();
    options_.window = std::make_pair(540, 960);
    session_ = std::make_unique<WindowedSession>(options_);
    ASSERT_FALSE(session_->open().has_value());
  }

  // `frames` frames at about a phone's rate.
  void run(int frames) {
    for (int i = 0; i < frames; ++i) {
      ASSERT_TRUE(session_->frame());
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
  }

  bool panelOpen() {
    vt::GameObject* panel = session_->engine().find("Canvas/settingpanel");
    return panel && panel->activeInHierarchy();
  }

  TempDir dir_;
  RunOptions options_;
  std::unique_ptr<WindowedSession> session_;
};

TEST_F(WindowedStart, BattleWaitsBehindItsNoticeOnlyAndRunsOnceItCloses) {
  run(60);
  EXPECT_FALSE(panelOpen()) << "the pause panel opened at the start";
  EXPECT_FALSE(Battlepause::holds(Battlepause::kPanel));
  EXPECT_TRUE(Battlepause::holds(Battlepause::kNotice));

  vt::GameObject* antigen = session_->engine().find("antigen");
  StageConfiguation* stage = antigen ? antigen->getComponent<StageConfiguation>() : nullptr;
  ASSERT_NE(stage, nullptr);
  stage->handleClickOfClose();
  double before = session_->engine().time().time;
  run(60);
  EXPECT_FALSE(Battlepause::paused());
  EXPECT_GT(session_->engine().time().time - before, 0.5) << "the battle's time stands still";
}

// What a phone sends when the app leaves the screen, and a page hidden behind another tab.
TEST_F(WindowedStart, GoingToTheBackgroundPausesTheBattleBehindItsPanel) {
  for (Uint32 type : {Uint32(SDL_APP_WILLENTERBACKGROUND), Uint32(SDL_APP_DIDENTERBACKGROUND),
                      Uint32(SDL_WINDOWEVENT)}) {
    SCOPED_TRACE(type);
    run(30);
    vt::GameObject* antigen = session_->engine().find("antigen");
    ASSERT_NE(antigen, nullptr);
    antigen->getComponent<StageConfiguation>()->handleClickOfClose();
    if (vt::GameObject* panel = session_->engine().find("Canvas/settingpanel")) {
      panel->setActive(false);
    }
    Battlepause::release(Battlepause::kPanel);
    run(12);
    ASSERT_FALSE(Battlepause::paused());

    SDL_Event event{};
    event.type = type;
    if (type == SDL_WINDOWEVENT) event.window.event = SDL_WINDOWEVENT_HIDDEN;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
    run(12);
    EXPECT_TRUE(panelOpen());
    EXPECT_TRUE(Battlepause::holds(Battlepause::kPanel));
  }
}

TEST_F(WindowedStart, LowMemoryIsLoggedOnce) {
  testing::internal::CaptureStderr();
  for (int i = 0; i < 3; ++i) {
    SDL_Event event{};
    event.type = SDL_APP_LOWMEMORY;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
    run(6);
  }
  std::string log = testing::internal::GetCapturedStderr();
  size_t first = log.find("[memory]");
  ASSERT_NE(first, std::string::npos) << log;
  EXPECT_EQ(log.find("[memory]", first + 1), std::string::npos) << log;
}

}  // namespace
