#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/GameContent.h"
#include "content/LaunchSettings.h"
#include "content/battle/BattleContent.h"
#include "core/Language.h"
#include "frontend/Offerquota.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/DeviceLanguage.h"
#include "platform/core/Engine.h"
#include "platform/core/TempDir.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/render/Renderer.h"
#include "platform/ui/SceneLoader.h"
#include "platform/ui/Text.h"

// The whole game on a 540 x 960 headless screen with a fresh data directory, driven through
// its real UI: `click` presses a UI element by scene path as the input script does.
class MenuRun : public testing::Test {
 protected:
  MenuRun() { start(); }
  ~MenuRun() override {
    engine_.reset();
    BattleContent::resetStaticHolders();
    vt::setDeviceLanguageOverride("");
  }

  // A new run of the game on the same data directory (a restart), on a device set to
  // `language`, launched with `--lang` `launchLanguage` (a game code) when given.
  void start(const std::string& language = "en_GB", const std::string& launchLanguage = "") {
    engine_.reset();
    vt::setDeviceLanguageOverride(language);
    engine_ = std::make_unique<vt::Engine>();
    engine_->random().setSeed(3);
    engine_->service<vt::Renderer>().setScreenSize(540, 960);
    engine_->store().open(dataDir_.path());
    // What the launcher does for --lang: the code holds for this run only.
    if (!launchLanguage.empty()) engine_->store().setStringForRun("language", launchLanguage);
    GameContent::registerAll(*engine_, LaunchSettings{});
  }

  vt::Engine& engine() { return *engine_; }
  // Today's menu video offers are used up: a press on a stage starts it at once.
  void offersUsedUpToday() {
    engine_->store().setString(Offerquota::today(Offerquota::kMenu), "1");
  }
  vt::AudioSystem& audio() { return engine_->service<vt::AudioSystem>(); }

  void open(const std::string& scene) { ASSERT_TRUE(engine_->loadSceneNow(scene)); }
  void frames(int count) {
    for (int i = 0; i < count; ++i) engine_->frame(1.0 / 60.0);
  }
  // Clicks the UI element at `path` (press, then release the next frame).
  void click(const std::string& path) { act("click " + path); }
  // Presses the key `name` ("Escape").
  void key(const std::string& name) { act("key " + name); }
  // Plays one script action now, then three frames.
  void act(const std::string& action) {
    std::string error;
    std::string line = std::to_string(engine_->time().unscaledTime) + " " + action + "\n";
    auto script = vt::InputScript::parse(line, "test", error);
    ASSERT_TRUE(script) << error;
    engine_->service<vt::Input>().playScript(std::move(*script));
    frames(3);
  }
  // Runs until the loading screen has gone (at most 5 s).
  void settle() {
    vt::SceneLoader& loader = engine_->service<vt::SceneLoader>();
    for (int i = 0; i < 300 && loader.loading(); ++i) frames(1);
    frames(2);
  }
  std::string scene() { return engine_->scenes().activeName(); }
  vt::GameObject* find(const std::string& path) { return engine_->find(path); }
  std::string text(const std::string& path) {
    vt::GameObject* object = find(path);
    vt::Text* t = object ? object->getComponent<vt::Text>() : nullptr;
    return t ? t->text : "<none>";
  }
  // How often `id` was asked to sound (in any way) since the record was last cleared.
  int played(const std::string& id, vt::PlayedSound::Kind kind = vt::PlayedSound::Kind::Play) {
    int n = 0;
    for (const vt::PlayedSound& s : audio().played()) n += s.id == id && s.kind == kind;
    return n;
  }

 private:
  TempDir dataDir_;
  std::unique_ptr<vt::Engine> engine_;
};
