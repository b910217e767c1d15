#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

#include "app/RunOptions.h"
#include "app/RunSetup.h"
#include "content/battle/BattleContent.h"
#include "content/immune/ImmuneBattle.h"
#include "control/Thecelltable.h"
#include "immune/Cellfactory.h"
#include "immune/lymphbig.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TempDir.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/render/Camera.h"

// A battle scene run headless as `vantorra --headless` runs it (content, backend, fixed 1/60 s
// frames, the stage notice closed as soon as it has opened), driven by input scripts whose
// times count from the moment they are played.
class ImmuneRun {
 public:
  static constexpr const char* kContent =
      "Canvas/Panel/immunecellpanel/immunecellscrollview/Viewport/Content/";

  explicit ImmuneRun(const std::string& scene, unsigned seed = 1) {
    BattleContent::resetStaticHolders();
    RunOptions options;
    options.headless = true;
    options.scene = scene;
    options.seed = seed;
    options.autoDismiss = true;
    options.dataDir = dir_.path().string();
    engine_ = std::make_unique<vt::Engine>();
    std::string chosen;
    EXPECT_FALSE(RunSetup::startEngine(*engine_, options, scene, chosen).has_value());
    backend_.attach(*engine_);
    EXPECT_TRUE(engine_->loadSceneNow(chosen));
  }
  ~ImmuneRun() {
    backend_.detach();
    engine_.reset();
    BattleContent::resetStaticHolders();
    vt::setLogEnabled(true);
  }

  vt::Engine& engine() { return *engine_; }
  void frames(int count) {
    for (int i = 0; i < count; ++i) engine_->frame(1.0 / 60.0);
  }
  void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }

  // Stops the protein income, so that a test sees only what the panel charges and refunds.
  void noIncome() {
    book().MAXPROTEINSPEED = 0.0f;
    book().proteinincreasespeed = 0.0f;
  }

  Thecelltable& book() { return *engine_->find("thecell")->getComponent<Thecelltable>(); }
  lymphbig& lymph() { return *engine_->find("lymph")->getComponent<lymphbig>(); }
  Cellfactory& factory() { return *engine_->find("lymph")->getComponent<Cellfactory>(); }

  // Plays `lines` ("OFFSET ACTION ARGS", one per line) with offsets counted from now.
  void play(const std::string& lines) {
    double now = engine_->time().unscaledTime;
    std::istringstream in(lines);
    std::ostringstream out;
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty()) continue;
      std::istringstream words(line);
      double offset = 0.0;
      words >> offset;
      std::string rest;
      std::getline(words, rest);
      char stamp[32];
      std::snprintf(stamp, sizeof stamp, "%.4f", now + offset + 0.001);
      out << stamp << rest << '\n';
    }
    std::string error;
    std::optional<vt::InputScript> script = vt::InputScript::parse(out.str(), "test", error);
    ASSERT_TRUE(script) << error;
    engine_->service<vt::Input>().playScript(std::move(*script));
  }

  // A tap on the lymph node at `offset` seconds, at its screen position.
  std::string tapLymph(double offset) const {
    vt::Vec3 at = vt::Camera::main()->worldToScreen(engine_->find("lymph")->transform().position());
    std::ostringstream out;
    out << offset << " press " << at.x << ' ' << at.y << '\n' << offset + 0.05 << " release\n";
    return out.str();
  }
  // Whether the immune cell panel is shown.
  bool panelOpen() const { return engine_->find("Canvas/Panel/immunecellpanel") != nullptr; }
  // Taps the lymph node and waits until its panel is open.
  void openPanel() {
    play(tapLymph(0.05));
    seconds(0.3);
    EXPECT_TRUE(panelOpen());
  }
  // A click on the plus ("addmore") or minus ("less") button of panel entry `entry`.
  static std::string click(double offset, const std::string& entry, const char* button) {
    std::ostringstream out;
    out << offset << " click " << kContent << entry << '/' << button << '\n';
    return out.str();
  }

 private:
  TempDir dir_;
  vt::HeadlessBackend backend_;
  std::unique_ptr<vt::Engine> engine_;
};
