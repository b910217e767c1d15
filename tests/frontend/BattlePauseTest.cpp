// What holds a battle still: its stage notice, a video, the pause panel (by its button, the
// back key or a lost window focus). Closing one of them never starts a battle another holds.
#include <gtest/gtest.h>

#include "frontend/Battleoffer.h"
#include "support/MenuRun.h"

namespace {

class BattlePause : public MenuRun {
 protected:
  bool shown(const std::string& path) {
    vt::GameObject* object = find(path);
    return object && object->activeInHierarchy();
  }
  bool running() { return engine().time().timeScale > 0.0f; }
  void seconds(double s) { frames(static_cast<int>(s * 60.0)); }
  // Opens "Stage1" and lets its notice finish opening.
  void openStage() {
    open("Stage1");
    seconds(2.0);
    ASSERT_TRUE(shown("Canvas/stagenotice"));
    ASSERT_FALSE(running());
  }
  void closeNotice() {
    click("Canvas/stagenotice/close");
    frames(3);
  }
  // Starts a protein video and waits until it plays.
  void startVideo() {
    find("Canvas")->getComponent<Battleoffer>()->offer("protein");
    click("Canvas/Panel/adpanel/card/confirm");
    seconds(0.5);
    ASSERT_TRUE(shown("rewardvideopanel"));
  }
  void closeVideo() {
    click("rewardvideopanel/shade/close");
    frames(3);
  }
};

TEST_F(BattlePause, TheBackKeyAndThePauseButtonNeverStartABattleBehindItsNotice) {
  openStage();
  for (const char* way : {"key", "button"}) {
    SCOPED_TRACE(way);
    for (int press = 0; press < 2; ++press) {
      if (std::string(way) == "key") {
        key("escape");
      } else {
        click("Canvas/setting");
      }
      frames(3);
      EXPECT_EQ(shown("Canvas/settingpanel"), press == 0);
      EXPECT_FALSE(running());
    }
  }
  EXPECT_TRUE(shown("Canvas/stagenotice"));
  closeNotice();
  EXPECT_TRUE(running());
}

TEST_F(BattlePause, AVideoHoldsTheBattleWhateverThePausePanelDoes) {
  openStage();
  closeNotice();
  startVideo();
  EXPECT_FALSE(running());
  // The back key twice: the panel comes and goes, the video still holds the battle.
  key("escape");
  frames(3);
  EXPECT_TRUE(shown("Canvas/settingpanel"));
  key("escape");
  frames(3);
  EXPECT_FALSE(shown("Canvas/settingpanel"));
  EXPECT_FALSE(running());
  // Closing the video while the pause panel is up leaves the battle paused behind the panel.
  key("escape");
  frames(3);
  closeVideo();
  EXPECT_TRUE(shown("Canvas/settingpanel"));
  EXPECT_FALSE(running());
  click("Canvas/settingpanel/resume");
  frames(3);
  EXPECT_TRUE(running());
}

TEST_F(BattlePause, ALostFocusPausesBehindThePanelUntilThePlayerResumes) {
  openStage();
  closeNotice();
  ASSERT_TRUE(running());
  double before = engine().time().time;
  act("unfocus");
  frames(2);
  EXPECT_TRUE(shown("Canvas/settingpanel"));
  EXPECT_FALSE(running());
  seconds(10.0);
  EXPECT_FALSE(running());
  EXPECT_LT(engine().time().time - before, 0.1);
  // A second loss while paused leaves the panel up.
  act("unfocus");
  frames(2);
  EXPECT_TRUE(shown("Canvas/settingpanel"));
  click("Canvas/settingpanel/resume");
  frames(3);
  EXPECT_TRUE(running());
  EXPECT_FALSE(shown("Canvas/settingpanel"));
}

}  // namespace
