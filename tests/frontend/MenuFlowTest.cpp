// The front end played through its real UI: buttons pressed by scene path, scenes loaded
// behind the loading screen, the store written as a player would leave it.
#include <gtest/gtest.h>

#include <climits>

#include "core/BagController.h"
#include "core/Stageprogress.h"
#include "frontend/Diepanlcontroller.h"
#include "frontend/LevelitemController.h"
#include "pathogens/Antigenmind.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toast.h"
#include "support/MenuRun.h"

namespace {

using Kind = vt::PlayedSound::Kind;

// Each test sets the stored values it needs, opens a scene, presses controls by their scene path
// and then reads texts, scene names, stored values and the record of played sounds. Two helpers
// add to the shared base: one wins the running battle through its Antigenmind, the other reads a
// row's lock from the open stage list. A scene change needs frames to finish, so settle comes
// before the new scene is read. Tests that start a stage or a skirmish with a single press first
// call offersUsedUpToday, since otherwise that press can bring up the ad panel.
class MenuFlow : public MenuRun {
 protected:
  // Kills every living pathogen, then lets the commander judge: a campaign battle won.
  void winBattle() {
    // A failed ASSERT leaves only this helper, not the test that called it.
    vt::GameObject* antigen = find("antigen");
    ASSERT_NE(antigen, nullptr);
    Antigenmind* mind = antigen->getComponent<Antigenmind>();
    ASSERT_NE(mind, nullptr);
    for (vt::GameObject* pathogen : engine().findWithTag("virus")) {
      mind->killAntigen(pathogen, "");
    }
    // The verdict is asked for directly, with the count taken after the kills, so haswin can be
    // checked without running a frame.
    mind->victoryJudge(mind->livingcounts());
    ASSERT_TRUE(mind->haswin);
    // One second at 60 frames per second, before the caller looks for the win panel and its sound.
    frames(60);
  }
  // Needs the campaign list to be the open scene. A missing row fails the test and then reads as
  // unlocked, so the null pointer is never followed.
  bool locked(int stage) {
    vt::GameObject* entry = find("Canvas/Frame/list/Content/stage" + std::to_string(stage));
    EXPECT_NE(entry, nullptr) << stage;
    return entry && entry->getComponent<LevelitemController>()->locked();
  }
};

TEST_F(MenuFlow, CampaignStageWonLeadsBackWithTheNextStageOpen) {
  offersUsedUpToday();
  // The stored number is the highest open stage, counted from 0. With 1, rows 0 and 1 are open and
  // row 2 is locked; winning stage 1 raises it to 2, which opens row 2 and leaves row 3 locked.
  engine().store().setInt("stage", 1);
  open("Face");
  frames(2);
  EXPECT_EQ(text("Canvas/Frame/menu/campaign/Text"), "Campaign");
  click("Canvas/Frame/menu/campaign");
  settle();
  ASSERT_EQ(scene(), "Campaign");
  // Row indexes start at 0 but titles at 1, so stage0 is titled Stage 1 and stage9 is titled Stage
  // 10.
  EXPECT_EQ(text("Canvas/Frame/list/Content/stage0/name"), "Stage 1: Tutorial");
  EXPECT_EQ(text("Canvas/Frame/list/Content/stage9/name"), "Stage 10: The most horrible cancer");
  EXPECT_FALSE(locked(1));
  EXPECT_TRUE(locked(2));

  click("Canvas/Frame/list/Content/stage1");
  settle();
  ASSERT_EQ(scene(), "Stage1");
  click("Canvas/stagenotice/close");
  frames(60);
  winBattle();
  // Exactly 1 also rules out a second start of the victory sound during the frames after the win.
  EXPECT_EQ(played("winsource"), 1);
  EXPECT_EQ(text("Canvas/win/victorybtn/title"), "Victory, commander! The body is safe.");
  {
    // The line stands inside the panel, clear of its button.
    auto rect = [&](const char* path) { return *vt::RectTransform::screenRect(*find(path)); };
    vt::Rect panel = rect("Canvas/win"), title = rect("Canvas/win/victorybtn/title"),
             button = rect("Canvas/win/victorybtn/button");
    // With two opposite corners inside the panel, the whole title rectangle is inside.
    EXPECT_TRUE(panel.contains(title.min()) && panel.contains(title.max()));
    // The title begins at or past the end of the button's y range, so the two may touch but not
    // overlap.
    EXPECT_GE(title.y, button.y + button.height);
  }
  click("Canvas/win/victorybtn/button");
  settle();
  ASSERT_EQ(scene(), "Campaign");
  EXPECT_EQ(engine().store().getInt("stage", 0), 2);
  EXPECT_FALSE(locked(2));
  EXPECT_TRUE(locked(3));
}

TEST_F(MenuFlow, AStoredStageOutsideTheCampaignReadsAsItsNearestStage) {
  struct Case {
    int stored;
    int reads;
  };
  for (Case c : {Case{-1, 0}, Case{-2, 0}, Case{INT_MIN, 0}, Case{0, 0}, Case{1, 1}, Case{9, 9},
                 Case{10, 9}, Case{12, 9}, Case{INT_MAX, 9}}) {
    SCOPED_TRACE(c.stored);
    engine().store().setInt("stage", c.stored);
    EXPECT_EQ(Stageprogress::highest(), c.reads);
    open("Campaign");
    frames(2);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(locked(i), i > c.reads) << i;
    // A victory in the highest open stage opens the next one, whatever was stored; a stored
    // value above it is kept, as the stage only rises.
    Stageprogress::recordVictory(c.reads);
    EXPECT_EQ(engine().store().getInt("stage", 0), std::max(c.stored, c.reads + 1));
  }
  // The tutorial is playable even when the stored value is below 0.
  offersUsedUpToday();
  engine().store().setInt("stage", -7);
  open("Campaign");
  frames(2);
  click("Canvas/Frame/list/Content/stage0");
  settle();
  EXPECT_EQ(scene(), "Stage0");
}

// A stored language the game lacks shows English texts, and the settings say so; its log
// line quotes the code short and escaped.
TEST_F(MenuFlow, TheSettingsShowTheLanguageInUseWhateverIsStored) {
  struct Case {
    std::string stored;
    const char* shown;
  };
  // Codes match by exact case: DU gives Deutsch, du falls back to English. The last string holds a
  // null byte, a newline and an escape byte; its length of 5 is passed because construction from
  // the literal alone would stop at the null.
  for (const Case& c :
       {Case{"XX", "English"}, Case{"du", "English"}, Case{"DU", "Deutsch"}, Case{"", "English"},
        Case{std::string(100000, 'Q'), "English"}, Case{std::string("C\0N\n\x1b", 5), "English"}}) {
    // Cut to 8 characters so that the 100000-character case doesn't flood a failure message.
    SCOPED_TRACE(c.stored.substr(0, 8));
    engine().store().setString("language", c.stored);
    start();
    // Capturing begins after start(), so the checks below cover only what opening and showing the
    // settings writes to stderr.
    testing::internal::CaptureStderr();
    open("Settingface");
    frames(2);
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(text("Canvas/Frame/language/current/Text"), c.shown);
    EXPECT_LT(log.size(), 400u) << log.substr(0, 400);
    // A newline may end a log line; other control bytes must have been escaped. The cast keeps
    // bytes of 0x80 and above from comparing as negative where char is signed.
    for (char ch : log) {
      if (ch != '\n') {
        EXPECT_GE(static_cast<unsigned char>(ch), 0x20) << "raw control byte";
      }
    }
  }
}

TEST_F(MenuFlow, LockedStageRefusesAndLoadsNothing) {
  engine().store().setInt("stage", 3);
  open("Campaign");
  frames(2);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(locked(i), i > 3) << i;
  audio().clearPlayed();
  click("Canvas/Frame/list/Content/stage4");
  frames(30);
  EXPECT_EQ(scene(), "Campaign");
  EXPECT_FALSE(engine().service<vt::SceneLoader>().loading());
  EXPECT_EQ(played("uifailed"), 1);
  EXPECT_EQ(played("uisource"), 0);
  // The sound and nothing else (the padlock is on the card for all to see).
  EXPECT_EQ(audio().played().size(), 1u);
  EXPECT_FALSE(engine().service<vt::Toast>().visible());
}

TEST_F(MenuFlow, SkirmishChoiceTravelsInTheBag) {
  offersUsedUpToday();
  open("Face");
  frames(2);
  click("Canvas/Frame/menu/skirmish");
  settle();
  ASSERT_EQ(scene(), "Skirmishface");
  EXPECT_EQ(text("Canvas/Frame/header/title"), "select type");
  EXPECT_EQ(text("Canvas/Frame/types/breed0/name"), "bacteria");
  EXPECT_EQ(text("Canvas/Frame/difficulty/level"), "easy");
  click("Canvas/Frame/types/breed1");
  // The mark is tested as an object: find must give null for the row that lost the choice and an
  // object for the row that gained it.
  EXPECT_FALSE(find("Canvas/Frame/types/breed0/selected"));
  EXPECT_TRUE(find("Canvas/Frame/types/breed1/selected"));
  // The label must follow within this call, as no frame runs before it is read. 0.9 lies in the
  // hard band, which begins above 0.8.
  find("Canvas/Frame/difficulty/slider")->getComponent<vt::Slider>()->setValue(0.9f);
  EXPECT_EQ(text("Canvas/Frame/difficulty/level"), "hard");
  audio().clearPlayed();
  click("Canvas/Frame/start");
  settle();
  ASSERT_EQ(scene(), "Battlefield");
  ASSERT_NE(BagController::Instance(), nullptr);
  // The bag outlives the scene change. breed1 arrives as type index 1, and the difficulty arrives
  // as the raw slider value 0.9, not as its band.
  EXPECT_EQ(BagController::Instance()->typeindex, 1);
  EXPECT_FLOAT_EQ(BagController::Instance()->difficulty, 0.9f);
  EXPECT_EQ(played("mainscene", Kind::Stop), 1);
  EXPECT_TRUE(audio().looping("battle"));
  EXPECT_FALSE(audio().looping("mainscene"));
}

TEST_F(MenuFlow, SkirmishWithoutAChoiceIsAnEasyBacteriaBattle) {
  offersUsedUpToday();
  open("Skirmishface");
  frames(2);
  click("Canvas/Frame/start");
  settle();
  ASSERT_EQ(scene(), "Battlefield");
  // With neither control touched, the bag holds type 0, the bacteria row, and difficulty 0, the
  // bottom of the easy band.
  EXPECT_EQ(BagController::Instance()->typeindex, 0);
  EXPECT_FLOAT_EQ(BagController::Instance()->difficulty, 0.0f);
}

TEST_F(MenuFlow, ChosenLanguageAppliesAtOnceAndOutlivesARestart) {
  open("Face");
  frames(2);
  click("Canvas/Frame/menu/setting");
  settle();
  ASSERT_EQ(scene(), "Settingface");
  EXPECT_EQ(text("Canvas/Frame/language/current/Text"), "English");
  EXPECT_EQ(text("Canvas/Frame/header/title"), "Setting");
  // The language list does not exist until the current language is pressed, and it is gone again
  // after a choice.
  EXPECT_EQ(find("Canvas/Frame/languages"), nullptr);
  click("Canvas/Frame/language/current");
  ASSERT_NE(find("Canvas/Frame/languages"), nullptr);
  EXPECT_EQ(text("Canvas/Frame/languages/Content/langDU/name"), "Deutsch");
  click("Canvas/Frame/languages/Content/langCN");
  // The screen redraws at once; the list closes 0.1 s after the choice.
  EXPECT_EQ(text("Canvas/Frame/language/label"), "语言:");
  EXPECT_EQ(text("Canvas/Frame/volume/label"), "音量:");
  EXPECT_EQ(text("Canvas/Frame/header/title"), "设置");
  EXPECT_EQ(text("Canvas/Frame/language/current/Text"), "中文");
  // Eight frames are about 0.13 s, just past the closing delay.
  frames(8);
  EXPECT_EQ(find("Canvas/Frame/languages"), nullptr);
  EXPECT_EQ(engine().store().getString("language"), "CN");
  click("Canvas/Frame/header/back");
  settle();
  ASSERT_EQ(scene(), "Face");
  EXPECT_EQ(text("Canvas/Frame/menu/campaign/Text"), "战役");
  EXPECT_EQ(text("Canvas/Frame/menu/quit/Text"), "退出");

  // The stored choice wins over the device's language on the next run.
  start("de_DE");
  open("Face");
  frames(2);
  EXPECT_EQ(text("Canvas/Frame/menu/campaign/Text"), "战役");
}

TEST_F(MenuFlow, VolumeIsAppliedStoredAndRestored) {
  open("Settingface");
  frames(2);
  EXPECT_EQ(text("Canvas/Frame/volume/percent"), "100%");
  vt::Slider* slider = find("Canvas/Frame/volume/slider")->getComponent<vt::Slider>();
  slider->setValue(0.456f);
  // The percentage is cut, not rounded: 0.456 is 45.6 percent and shows as 45%. The store keeps
  // thousandths as an integer, 456, so the restart below gets 0.456 back exactly as set.
  EXPECT_EQ(text("Canvas/Frame/volume/percent"), "45%");
  EXPECT_FLOAT_EQ(audio().volume(), 0.456f);
  EXPECT_EQ(engine().store().getInt("volume"), 456);
  start();
  // The volume is back before the settings screen is opened, so restoring it does not depend on
  // that screen.
  EXPECT_FLOAT_EQ(audio().volume(), 0.456f);
  open("Settingface");
  frames(2);
  EXPECT_EQ(text("Canvas/Frame/volume/percent"), "45%");
  EXPECT_FLOAT_EQ(find("Canvas/Frame/volume/slider")->getComponent<vt::Slider>()->value(), 0.456f);
}

TEST_F(MenuFlow, MenuMusicRunsOnAcrossTheMenusAndRestartsAfterASkirmish) {
  offersUsedUpToday();
  open("Face");
  frames(2);
  EXPECT_EQ(played("mainscene", Kind::Loop), 1);
  click("Canvas/Frame/menu/setting");
  settle();
  click("Canvas/Frame/header/back");
  settle();
  ASSERT_EQ(scene(), "Face");
  // Still 1 after a round trip through the settings: the loop was left running, not started again.
  EXPECT_EQ(played("mainscene", Kind::Loop), 1);
  click("Canvas/Frame/menu/skirmish");
  settle();
  click("Canvas/Frame/start");
  settle();
  ASSERT_EQ(scene(), "Battlefield");
  EXPECT_TRUE(audio().looping("battle"));
  // Back at the setup screen: the battle music stops, the menu music starts from the top.
  open("Skirmishface");
  frames(2);
  EXPECT_FALSE(audio().looping("battle"));
  // The record is not cleared in this test, so 2 means one start in the main menu and one here.
  EXPECT_EQ(played("mainscene", Kind::Loop), 2);
}

TEST_F(MenuFlow, ACancelledSkirmishOfferLeavesTheMenuMusicAlone) {
  open("Skirmishface");
  frames(2);
  // The daily offers are not used up in this test, so this press opens the ad panel and must leave
  // the music as it is.
  click("Canvas/Frame/start");
  frames(3);
  ASSERT_EQ(scene(), "Skirmishface");
  ASSERT_TRUE(find("Canvas/adpanel")->activeInHierarchy());
  click("Canvas/adpanel/card/cancel");
  frames(3);
  EXPECT_FALSE(audio().looping("battle"));
  EXPECT_TRUE(audio().looping("mainscene"));
  click("Canvas/Frame/header/back");
  settle();
  ASSERT_EQ(scene(), "Face");
  EXPECT_FALSE(audio().looping("battle"));
  // The music changes with the battle itself.
  click("Canvas/Frame/menu/skirmish");
  settle();
  // A new visit to the screen brings the offer again; once it is cancelled, the next press on
  // start begins the battle.
  click("Canvas/Frame/start");
  frames(3);
  click("Canvas/adpanel/card/cancel");
  frames(3);
  click("Canvas/Frame/start");
  settle();
  ASSERT_EQ(scene(), "Battlefield");
  EXPECT_TRUE(audio().looping("battle"));
  EXPECT_FALSE(audio().looping("mainscene"));
}

TEST_F(MenuFlow, DefeatPanelWaitsFiveSecondsThenLeadsBack) {
  struct Case {
    const char* battle;
    const char* back;
  };
  for (const Case& c : {Case{"Stage0", "Campaign"}, Case{"Stage3", "Campaign"},
                        Case{"Battlefield", "Skirmishface"}}) {
    SCOPED_TRACE(c.battle);
    open(c.battle);
    frames(2);
    ASSERT_NE(find("thecell"), nullptr);
    const vt::Template* panel = engine().resources().findTemplate("diepanel");
    ASSERT_NE(panel, nullptr);
    // The panel is created from its template, so no battle has to be lost first. Its arrival also
    // removes thecell.
    engine().instantiate(*panel, find("Canvas"));
    frames(2);
    EXPECT_EQ(find("thecell"), nullptr);
    EXPECT_EQ(text("Canvas/diepanel/card/title"), "Defeat: the body has fallen, commander.");
    // A press this early must be ignored, and the second that follows would reveal a scene change.
    click("Canvas/diepanel");
    frames(60);
    EXPECT_EQ(scene(), c.battle);
    // Time runs only while the game does; the notice of a stage pauses it.
    engine().time().timeScale = 1.0f;
    // The full five seconds run from here, because a stage's notice may have kept the earlier
    // frames from counting.
    frames(5 * 60);
    EXPECT_TRUE(find("Canvas/diepanel")->getComponent<Diepanlcontroller>()->enableclick);
    click("Canvas/diepanel");
    settle();
    EXPECT_EQ(scene(), c.back);
  }
}

TEST_F(MenuFlow, DifficultyBandsAndTheirSound) {
  open("Skirmishface");
  frames(2);
  vt::Slider* slider = find("Canvas/Frame/difficulty/slider")->getComponent<vt::Slider>();
  struct Case {
    float value;
    const char* shown;
    int clicks;
  };
  // Moving within a band is silent; crossing into another clicks once.
  for (const Case& c : {Case{0.2f, "easy", 0}, Case{0.33f, "easy", 0}, Case{0.34f, "medium", 1},
                        Case{0.8f, "medium", 0}, Case{0.81f, "hard", 1}, Case{1.0f, "hard", 0},
                        Case{0.0f, "easy", 1}}) {
    audio().clearPlayed();
    slider->setValue(c.value);
    EXPECT_EQ(text("Canvas/Frame/difficulty/level"), c.shown) << c.value;
    EXPECT_EQ(played("uisource"), c.clicks) << c.value;
  }
}

TEST_F(MenuFlow, BackKeyLeavesEverySubScreenForTheMenu) {
  for (const char* screen : {"Campaign", "Skirmishface", "Settingface"}) {
    open(screen);
    frames(2);
    key("Escape");
    settle();
    EXPECT_EQ(scene(), "Face") << screen;
  }
  // The main menu itself stays: the back key does not quit the game.
  key("Escape");
  frames(30);
  EXPECT_EQ(scene(), "Face");
  EXPECT_FALSE(engine().service<vt::Input>().quitRequested());
}

TEST_F(MenuFlow, LaunchLanguageCodeShowsTheMenuInThatLanguage) {
  // The launch code RY must win over the English device language, both in the menu and in the
  // settings.
  start("en_GB", "RY");
  open("Face");
  frames(2);
  EXPECT_EQ(text("Canvas/Frame/menu/campaign/Text"), "キャンペーン");
  open("Settingface");
  frames(2);
  EXPECT_EQ(text("Canvas/Frame/language/current/Text"), "日本語");
}

}  // namespace
