/*
 * Checks how the engine turns real frame time into game time and fixed physics steps. Each test
 * adds a StepCounter to a fresh engine and drives frame() with chosen durations, then compares the
 * counter with engine.time().
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"

namespace {

class StepCounter : public vt::Component {
 public:
  int fixedSteps = 0;
  // Starts at -1, which no frame can produce, so a test can tell that update never ran from a
  // delta of 0.
  float seenDelta = -1.0f;
  void fixedUpdate() override { ++fixedSteps; }
  void update() override { seenDelta = vt::Engine::current().time().deltaTime; }
};

TEST(Time, SixtyFramesMakeFiftyPhysicsStepsAndOneSecond) {
  vt::Engine engine;
  StepCounter& c = engine.createObject("c").addComponent<StepCounter>();
  for (int i = 0; i < 61; ++i) engine.frame(1.0 / 60.0);  // the first frame only starts it
  // 60 frames of 1/60 s cover one second, which holds 50 steps of 0.02 s.
  EXPECT_EQ(c.fixedSteps, 50);
  EXPECT_NEAR(engine.time().time, 61.0 / 60.0, 1e-6);
  EXPECT_EQ(engine.time().frameCount, 61);
}

struct ScaleCase {
  const char* name;
  double real;
  float scale;
  float expectedDelta;
};

class FrameTime : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(FrameTime, IsCappedRealTimeTimesScale) {
  const ScaleCase& c = GetParam();
  vt::Engine engine;
  StepCounter& counter = engine.createObject("c").addComponent<StepCounter>();
  // A frame of no length starts the component without adding any time before the scale is set.
  engine.frame(0.0);
  engine.time().timeScale = c.scale;
  engine.frame(c.real);
  EXPECT_FLOAT_EQ(engine.time().deltaTime, c.expectedDelta);
  EXPECT_FLOAT_EQ(counter.seenDelta, c.expectedDelta) << "update still runs when paused";
}

// The cap of 0.1 s applies to real time before scaling, and negative time counts as 0. For "half",
// 0.04 * 0.5 gives 0.02.
INSTANTIATE_TEST_SUITE_P(Table, FrameTime,
                         ::testing::Values(ScaleCase{"normal", 0.05, 1.0f, 0.05f},
                                           ScaleCase{"capped", 0.5, 1.0f, 0.1f},
                                           ScaleCase{"paused", 0.05, 0.0f, 0.0f},
                                           ScaleCase{"half", 0.04, 0.5f, 0.02f},
                                           ScaleCase{"negative", -1.0, 1.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Time, PauseStopsPhysicsSteps) {
  vt::Engine engine;
  StepCounter& c = engine.createObject("c").addComponent<StepCounter>();
  engine.frame(0.0);
  engine.time().timeScale = 0.0f;
  for (int i = 0; i < 120; ++i) engine.frame(1.0 / 60.0);
  EXPECT_EQ(c.fixedSteps, 0);
  EXPECT_DOUBLE_EQ(engine.time().time, 0.0);
  // Unscaled time ignores the pause: 120 frames of 1/60 s make 2 s.
  EXPECT_NEAR(engine.time().unscaledTime, 2.0, 1e-6);
}

}  // namespace
