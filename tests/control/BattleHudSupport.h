#pragma once

#include <gtest/gtest.h>

#include <string>

#include "content/battle/BattleContent.h"
#include "control/Medirow.h"
#include "control/Thecelltable.h"
#include "control/themenus.h"
#include "core/Finder.h"
#include "core/Globaldatas.h"
#include "core/Language.h"
#include "medicine/Medieffect.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Text.h"
#include "scenarios/ScenarioRun.h"

// A battle scene run headless with the game's content; the player acts through the HUD with
// `click PATH` steps, as a script would.
class BattleHudRun : public testing::Test {
 protected:
  static constexpr const char* kRows = "Canvas/Panel/mdcpanel/list/Content/";

  BattleHudRun() { BattleContent::resetStaticHolders(); }
  ~BattleHudRun() override {
    run.reset();
    BattleContent::resetStaticHolders();
    vt::setLogEnabled(true);
  }

  void open(const std::string& scene) {
    RunOptions options;
    options.scene = scene;
    options.autoDismiss = true;
    run = std::make_unique<ScenarioRun>(options);
    ASSERT_TRUE(run->load());
    run->frames(60);
  }
  vt::Engine& engine() { return run->engine(); }
  Thecelltable& table() { return *Finder::Settctb(); }
  themenus& menus() { return *engine().find("Canvas")->getComponent<themenus>(); }
  Medieffect& stack() { return *engine().find("Canvas")->getComponent<Medieffect>(); }
  Medirow* row(const std::string& id) { return menus().rowOf(id); }

  // Clicks the active UI element at `path` (press, then release the next frame).
  void click(const std::string& path) {
    double at = engine().time().unscaledTime;
    std::string error;
    std::optional<vt::InputScript> script =
        vt::InputScript::parse(std::to_string(at) + " click " + path + "\n", "test", error);
    ASSERT_TRUE(script) << error;
    engine().service<vt::Input>().playScript(std::move(*script));
    run->frames(3);
  }
  void clickRow(const std::string& id, const std::string& button) {
    click(std::string(kRows) + id + "/" + button);
  }
  // Opens the medicine box, buys `doses` of `id`, marks it and presses use.
  void buyAndUse(const std::string& id, int doses) {
    click("Canvas/Panel/medicine");
    // The last rows of a long list are reached by scrolling it.
    vt::ScrollList& list =
        *engine().find("Canvas/Panel/mdcpanel/list")->getComponent<vt::ScrollList>();
    list.setScrollPosition(list.maxScroll());
    for (int i = 0; i < doses; ++i) clickRow(id, "addmore");
    if (!row(id)->isselect(id)) clickRow(id, "select");
    click("Canvas/Panel/mdcpanel/Button");
  }
  // How often `id` was played since the sound log had `from` entries.
  int played(const std::string& id, size_t from = 0) {
    const auto& log = engine().service<vt::AudioSystem>().played();
    int n = 0;
    for (size_t i = from; i < log.size(); ++i) n += log[i].id == id ? 1 : 0;
    return n;
  }
  size_t soundMark() { return engine().service<vt::AudioSystem>().played().size(); }
  // Stops the clock so that no income arrives between two looks at the money.
  void freezeTime() { engine().time().timeScale = 0.0f; }

  std::unique_ptr<ScenarioRun> run;
};
