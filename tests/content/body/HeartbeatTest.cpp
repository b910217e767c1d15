// The battle's heart picture beats at the heart rate.
#include <gtest/gtest.h>

#include <string>

#include "body/heartcontroller.h"
#include "content/battle/BattleContent.h"
#include "content/body/BodyBuilder.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"

namespace {

// Beats (entries into the contraction) in `seconds` of game time.
int beats(vt::Engine& engine, vt::Animator& beat, int seconds) {
  int count = 0;
  // A copy, so a run that begins inside "on" does not count that contraction.
  std::string last = beat.currentStateName();
  for (int frame = 0; frame < seconds * 60; ++frame) {
    engine.frame(1.0 / 60.0);
    const std::string& now = beat.currentStateName();
    // Only the change into "on" counts; staying there for several frames is still one beat.
    if (now == "on" && last != "on") ++count;
    last = now;
  }
  return count;
}

TEST(Heartbeat, TheHeartPictureBeatsAtTheHeartRateAndStopsWithTheHeart) {
  // Static holders outlive an engine, so they are reset before and after. The inner braces destroy
  // the engine before the second reset.
  BattleContent::resetStaticHolders();
  {
    vt::Engine engine;
    BodyBuilder::registerWith(engine);
    BodyBuilder::buildOrgans();
    engine.frame(1.0 / 60.0);
    heartcontroller& heart = *engine.find("organs/Heart")->getComponent<heartcontroller>();
    vt::Animator& beat = *engine.find("organs/Heart/picture")->getComponent<vt::Animator>();
    ASSERT_EQ(heart.anim.get(), &beat);

    // The window may open or close in the middle of a beat, so one beat either way is accepted.
    EXPECT_NEAR(beats(engine, beat, 10), 10, 1);  // 60 a minute
    heart.currentheartrate = 120.0f;
    EXPECT_NEAR(beats(engine, beat, 10), 20, 1);
    heart.currentheartrate = 0.0f;
    // One frame lets the animator's speed follow the new rate.
    engine.frame(1.0 / 60.0);
    EXPECT_EQ(beat.speed, 0.0f);
  }
  BattleContent::resetStaticHolders();
}

}  // namespace
