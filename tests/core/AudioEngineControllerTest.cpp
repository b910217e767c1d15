/*
 * Checks which sounds the audio controller asks for, by reading the audio system's log of played
 * sounds. The fixture registers empty clips and two scenes that each bring a controller, then
 * loads the first. Tests go through playAudio or the static play, and record() turns the log into
 * pairs of id and kind and empties it, so each check sees only what came since the last one. The
 * controller's instance is static and would outlast a test's engine, so it is reset before and
 * after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AudioEngineController.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"

namespace {

using Kind = vt::PlayedSound::Kind;

class AudioEngineControllerTest : public testing::Test {
 protected:
  AudioEngineControllerTest() {
    AudioEngineController::resetForRun();
    vt::AudioSystem& audio = engine.service<vt::AudioSystem>();
    for (const char* id : {"uisource", "uifailed", "uniclicked", "ct", "movetargets", "winsource",
                           "captured", "medieffect", "mainscene", "battle"}) {
      audio.addClip(id, vt::AudioClip{});
    }
    engine.scenes().registerScene("A", [](vt::Scene&) { AudioEngineController::addToScene(); });
    engine.scenes().registerScene("B", [](vt::Scene&) { AudioEngineController::addToScene(); });
    engine.loadSceneNow("A");
  }
  // This body runs before the engine member is destroyed, so the static instance is reset while
  // the engine still exists.
  ~AudioEngineControllerTest() override { AudioEngineController::resetForRun(); }

  struct Entry {
    std::string id;
    Kind kind;
    // Lets whole vectors be compared, so the order and number of sounds count as well.
    bool operator==(const Entry&) const = default;
  };
  std::vector<Entry> record() {
    std::vector<Entry> out;
    for (const vt::PlayedSound& s : engine.service<vt::AudioSystem>().played()) {
      out.push_back({s.id, s.kind});
    }
    engine.service<vt::AudioSystem>().clearPlayed();
    return out;
  }

  vt::Engine engine;
};

TEST_F(AudioEngineControllerTest, IdsAndActionsPlayTheirSources) {
  struct Case {
    const char* type;
    const char* option;
    std::vector<Entry> expected;
  };
  // The rows share one controller and build on each other, so their order matters. Menu music
  // starts again only after a "Stop", while battle music restarts on every "Play". One-shot sounds
  // ignore the option: medieffect plays even on "Stop".
  const std::vector<Case> cases{
      {"uiclick", "", {{"uisource", Kind::Play}}},
      {"uisource", "Play", {{"uisource", Kind::Play}}},
      {"uifailed", "", {{"uifailed", Kind::Play}}},
      {"uniclicked", "", {{"uniclicked", Kind::Play}}},
      {"ct", "", {{"ct", Kind::Play}}},
      {"movetargets", "", {{"movetargets", Kind::Play}}},
      {"winsource", "", {{"winsource", Kind::Play}}},
      {"captured", "", {{"captured", Kind::Play}}},
      {"medieffect", "Stop", {{"medieffect", Kind::Play}}},
      {"mainscene", "Play", {{"mainscene", Kind::Loop}}},
      // A second "Play" while the menu music runs does not restart it.
      {"mainscene", "Play", {}},
      {"mainscene", "Stop", {{"mainscene", Kind::Stop}}},
      {"mainscene", "Play", {{"mainscene", Kind::Loop}}},
      {"battle", "Play", {{"battle", Kind::Loop}}},
      {"battle", "Play", {{"battle", Kind::Loop}}},
      {"battle", "Stop", {{"battle", Kind::Stop}}},
      {"battle", "Pause", {}},
      {"mainscene", "", {}},
      {"nosuchsound", "Play", {}},
      {"tbcellsource", "", {}},
  };
  AudioEngineController* audio = AudioEngineController::Instance();
  ASSERT_NE(audio, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.option);
    // Copied before the call, since a row that expects no sound must also leave the state
    // untouched.
    std::string before = audio->themestate;
    audio->playAudio(c.type, c.option);
    EXPECT_EQ(record(), c.expected);
    if (c.expected.empty()) {
      EXPECT_EQ(audio->themestate, before);
    }
  }
  // Set by the menu music's last "Play"; stopping the battle music has not changed it.
  EXPECT_EQ(audio->themestate, "playing");
}

TEST_F(AudioEngineControllerTest, FirstCopySurvivesSceneLoadsAndLaterCopiesGiveWay) {
  AudioEngineController* first = AudioEngineController::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->themestate, "");
  first->playAudio("mainscene", "Play");
  // A Ref turns empty when its object is destroyed, so it can tell whether the first copy
  // survived.
  vt::Ref<AudioEngineController> kept = first;
  engine.scenes().loadScene("B");
  // loadScene only requests the change; frames must run before B is up and its extra copy is gone.
  engine.frame(1.0 / 60.0);
  engine.frame(1.0 / 60.0);
  ASSERT_TRUE(kept);
  EXPECT_EQ(AudioEngineController::Instance(), kept.get());
  EXPECT_EQ(kept->themestate, "playing");
  EXPECT_EQ(engine.scene().name(), "B");
  // Scene "B" brought its own copy; it gave way to the first.
  int copies = 0;
  // The surviving copy may sit outside the current scene, so the persistent scene is searched too.
  for (vt::Scene* scene : {&engine.scene(), &engine.persistentScene()}) {
    for (vt::GameObject* root : scene->roots()) {
      copies += root->name() == AudioEngineController::kObjectName;
    }
  }
  EXPECT_EQ(copies, 1);
}

TEST_F(AudioEngineControllerTest, MadeOnDemandWhenASceneBringsNone) {
  // Drops the instance that scene A brought; as Bare adds none, the play call itself has to create
  // one.
  AudioEngineController::resetForRun();
  engine.scenes().registerScene("Bare", [](vt::Scene&) {});
  engine.loadSceneNow("Bare");
  AudioEngineController::play("uiclick");
  EXPECT_EQ(record(), (std::vector<Entry>{{"uisource", Kind::Play}}));
  EXPECT_NE(AudioEngineController::Instance(), nullptr);
}

}  // namespace
