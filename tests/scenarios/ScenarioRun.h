#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/RunOptions.h"
#include "content/GameContent.h"
#include "platform/core/Engine.h"
#include "platform/core/TempDir.h"

// Runs a scene headless the way `vantorra --headless` does: a fresh engine and data directory,
// the game's content, fixed 1/60 s frames. Checks can run after every simulated second.
class ScenarioRun {
 public:
  explicit ScenarioRun(RunOptions options) : options_(std::move(options)) {
    options_.headless = true;
    engine_ = std::make_unique<vt::Engine>();
    engine_->random().setSeed(options_.seed);
    engine_->store().open(dataDir_.path());
    GameContent::registerAll(*engine_, options_.launch());
  }

  vt::Engine& engine() { return *engine_; }

  // Loads the scene named in the options; false when it is unknown.
  bool load() { return engine_->loadSceneNow(options_.scene); }

  // Advances `frames` frames of 1/60 s.
  void frames(int count) {
    for (int i = 0; i < count; ++i) engine_->frame(1.0 / 60.0);
  }

  // Advances `seconds` of frames, calling `check(second)` after each full second; stops early
  // when the check returns false.
  void seconds(int count, const std::function<bool(int)>& check) {
    for (int s = 1; s <= count; ++s) {
      frames(60);
      if (check && !check(s)) return;
    }
  }

 private:
  RunOptions options_;
  TempDir dataDir_;
  std::unique_ptr<vt::Engine> engine_;
};
