#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/battle/BattleContent.h"
#include "core/Globaldatas.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

// An engine per test with the game's static holders reset before and after, as at the start
// of a run. Steps at the headless frame time.
class BattleFixture : public testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  BattleFixture() {
    BattleContent::resetStaticHolders();
    engine.random().setSeed(7);
  }
  ~BattleFixture() override {
    BattleContent::resetStaticHolders();
    vt::setLogEnabled(true);
  }

  void frames(int count) {
    for (int i = 0; i < count; ++i) engine.frame(kFrame);
  }
  void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }

  vt::Engine engine;
};
