// The first battle teaches the pinch once: the hint comes when the battle runs, goes when the
// player zooms or after its seconds, and no later battle shows it again.
#include <gtest/gtest.h>

#include "content/hud/PinchHint.h"
#include "control/TutorialController.h"
#include "platform/render/Camera.h"
#include "support/MenuRun.h"

namespace {

class PinchHintRun : public MenuRun {
 protected:
  bool hintShown() {
    vt::GameObject* card = find("Canvas/pinchhint");
    return card && card->activeInHierarchy();
  }
  std::string given() { return engine().store().getString(PinchHint::kStoreKey); }
  void openStage1() {
    offersUsedUpToday();
    open("Stage1");
    frames(90);
  }
};

TEST_F(PinchHintRun, ComesWhenTheBattleRunsGoesWithAZoomAndNeverComesAgain) {
  openStage1();
  EXPECT_FALSE(hintShown()) << "not over the stage notice";
  frames(300);
  EXPECT_FALSE(hintShown()) << "the battle waits behind its notice";
  click("Canvas/stagenotice/close");
  frames(30);
  EXPECT_FALSE(hintShown()) << "not at once";
  frames(90);
  ASSERT_TRUE(hintShown());
  EXPECT_EQ(given(), "");
  // A panel opened over it puts it aside; it comes back when the panel closes.
  click("Canvas/Panel/medicine");
  frames(5);
  EXPECT_FALSE(hintShown()) << "not over the medicine panel";
  click("Canvas/Panel/mdcpanel/close");
  frames(30);
  EXPECT_TRUE(hintShown());
  // Zoomed by the player (the wheel here, a pinch on a phone): the hint has done its work.
  vt::Vec3 at = vt::Camera::main()->worldToScreen({0.0f, 0.0f, 0.0f});
  act("wheel " + std::to_string(at.x) + " " + std::to_string(at.y) + " 3");
  frames(5);
  EXPECT_FALSE(hintShown());
  EXPECT_EQ(given(), "1");
  // The next battle, in a later run of the game, does not show it.
  start();
  openStage1();
  click("Canvas/stagenotice/close");
  frames(60 * 5);
  EXPECT_FALSE(hintShown());
}

TEST_F(PinchHintRun, WaitsForAPausedBattleAndGoesByItselfAfterItsSeconds) {
  openStage1();
  click("Canvas/stagenotice/close");
  click("Canvas/setting");
  frames(60 * 3);
  EXPECT_FALSE(hintShown()) << "not while the pause panel holds the battle";
  click("Canvas/settingpanel/resume");
  frames(120);
  ASSERT_TRUE(hintShown());
  EXPECT_EQ(find("Canvas/pinchhint/text")->getComponent<vt::Text>()->text,
            Language::getTextTranslate("pinchhint"));
  frames(static_cast<int>(60 * PinchHint::kShownSeconds) + 10);
  EXPECT_FALSE(hintShown());
  EXPECT_EQ(given(), "1");
}

TEST_F(PinchHintRun, TheTutorialGivesItOnceItsStepsAreDone) {
  offersUsedUpToday();
  open("Stage0");
  frames(60 * 5);
  EXPECT_FALSE(hintShown()) << "the guide has the screen";
  find("Canvas")->getComponent<TutorialController>()->receiveMsg(true);
  frames(120);
  EXPECT_TRUE(hintShown());
}

}  // namespace
