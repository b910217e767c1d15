// The browser's frame pacing: which display refreshes run a game frame.
#include <gtest/gtest.h>

#include <cmath>

#include "app/FramePacer.h"

namespace {

// Frames run in `seconds` of refreshes at `hertz`, each moved by up to `jitter` seconds.
int framesRun(double hertz, int rate, double seconds, double jitter = 0.0) {
  FramePacer pacer;
  int frames = 0;
  const int refreshes = static_cast<int>(hertz * seconds);
  for (int i = 0; i < refreshes; ++i) {
    // A fixed pattern of early and late refreshes, in [-jitter, jitter].
    double offset = jitter * std::sin(i * 1.7);
    frames += pacer.due(i / hertz + offset, rate) ? 1 : 0;
  }
  return frames;
}

TEST(FramePacer, KeepsTheTargetRateOnFastDisplaysAndEveryRefreshOnSlowOnes) {
  struct Case {
    double hertz;
    int rate;
    double expectedPerSecond;
  };
  const Case cases[] = {
      {60.0, 60, 60.0}, {90.0, 60, 60.0}, {120.0, 60, 60.0}, {144.0, 60, 60.0},
      {30.0, 60, 30.0}, {50.0, 60, 50.0}, {120.0, 30, 30.0}, {144.0, 0, 144.0},
  };
  for (const Case& c : cases) {
    const double perSecond = framesRun(c.hertz, c.rate, 10.0) / 10.0;
    EXPECT_NEAR(perSecond, c.expectedPerSecond, 0.5)
        << c.hertz << " Hz display, target " << c.rate;
  }
}

TEST(FramePacer, AJitteryDisplayAtTheTargetRateLosesNoFrame) {
  // Refreshes up to 2 ms early or late on a 60 Hz display.
  EXPECT_EQ(framesRun(60.0, 60, 10.0, 0.002), 600);
}

TEST(FramePacer, AStallRunsOneFrameAndThenKeepsTheRate) {
  FramePacer pacer;
  EXPECT_TRUE(pacer.due(0.0, 60));
  EXPECT_TRUE(pacer.due(1.0 / 60, 60));
  // Half a second without a refresh: the next one runs, the missed frames are not made up.
  EXPECT_TRUE(pacer.due(0.5, 60));
  EXPECT_FALSE(pacer.due(0.5 + 1.0 / 240, 60));
  EXPECT_TRUE(pacer.due(0.5 + 1.0 / 60, 60));
}

}  // namespace
