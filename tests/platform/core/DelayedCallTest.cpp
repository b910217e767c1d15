/*
 * Checks when delayed and repeating calls run, and what cancelling, pausing, deactivating or
 * destroying does to them. Tests schedule through a component's invoke functions and then step the
 * engine with Fixture::run, which lets the engine's scheduler run whatever has come due. Delays
 * count scaled game time, so a change of time scale stretches or holds them.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

class Caller : public vt::Component {};

struct Fixture {
  vt::Engine engine;
  vt::GameObject& object = engine.createObject("o");
  Caller& caller = object.addComponent<Caller>();

  void run(double seconds) {
    // Adding a half before the cut rounds to the nearest whole frame: 0.15 s gives 9 frames and
    // 2.01 s gives 121.
    int frames = static_cast<int>(seconds * 60.0 + 0.5);
    for (int i = 0; i < frames; ++i) engine.frame(kFrame);
  }
};

TEST(DelayedCalls, RunOnceAfterTheirDelayInDueOrder) {
  Fixture f;
  std::vector<std::string> order;
  f.caller.invoke("late", 0.5f, [&] { order.push_back("late"); });
  f.caller.invoke("early", 0.2f, [&] { order.push_back("early"); });
  // Same delay as "early" but asked for later; equal due times run in the order of asking.
  f.caller.invoke("tie", 0.2f, [&] { order.push_back("tie"); });
  EXPECT_TRUE(f.caller.isInvoking("late"));
  f.run(0.15);
  EXPECT_TRUE(order.empty());
  f.run(1.0);
  EXPECT_EQ(order, (std::vector<std::string>{"early", "tie", "late"}));
  EXPECT_FALSE(f.caller.isInvoking("late"));
  EXPECT_EQ(f.engine.scheduler().pending(), 0u);
}

TEST(DelayedCalls, SameNameTwiceAddsTwoCallsAndCancelRemovesBoth) {
  Fixture f;
  int count = 0;
  f.caller.invoke("x", 0.1f, [&] { ++count; });
  f.caller.invoke("x", 0.2f, [&] { ++count; });
  f.run(0.5);
  EXPECT_EQ(count, 2);

  f.caller.invoke("x", 0.1f, [&] { ++count; });
  f.caller.invoke("x", 0.2f, [&] { ++count; });
  f.caller.invoke("y", 0.2f, [&] { count += 100; });
  // Cancelling goes by name and takes both pending calls. Only "y" then runs, taking the count
  // from 2 to 102; a surviving "x" would add to that.
  f.caller.cancelInvoke("x");
  EXPECT_FALSE(f.caller.isInvoking("x"));
  EXPECT_TRUE(f.caller.isInvoking("y"));
  f.run(0.5);
  EXPECT_EQ(count, 102);
}

TEST(DelayedCalls, RepeatingKeepsItsCadenceUntilCancelled) {
  Fixture f;
  int count = 0;
  f.caller.invokeRepeating("tick", 0.0f, 0.5f, [&] { ++count; });
  // 121 frames is one more than 2 s needs, so rounding in the summed frame times cannot push the
  // call due at 2.0 past the end.
  f.run(2.01);  // due at 0, 0.5, 1.0, 1.5, 2.0
  EXPECT_EQ(count, 5);
  f.caller.cancelInvoke("tick");
  f.run(2.0);
  EXPECT_EQ(count, 5);
}

TEST(DelayedCalls, ACallMayCancelItselfOrScheduleMore) {
  Fixture f;
  int ticks = 0;
  f.caller.invokeRepeating("tick", 0.1f, 0.1f, [&] {
    // The cancel comes from inside the running call and must stop the repeat too: one second has
    // room for many more ticks than three.
    if (++ticks == 3) f.caller.cancelInvoke("tick");
  });
  int chained = 0;
  // The function captures itself by reference, so it has to stay alive until the last link has
  // run. Runs 1 to 3 each schedule another and the fourth does not. The test doesn't settle
  // whether a zero-delay call made inside a call runs in the same frame.
  std::function<void()> chain = [&] {
    if (++chained < 4) f.caller.invoke("chain", 0.0f, chain);
  };
  f.caller.invoke("chain", 0.0f, chain);
  f.run(1.0);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(chained, 4);
}

// Time scale 0 holds every delayed call; inactive objects keep theirs; destroy drops them.
struct StateCase {
  const char* name;
  float timeScale;
  bool deactivate;
  bool destroy;
  bool disableComponent;
  bool expectRun;
};

class DelayedCallStates : public ::testing::TestWithParam<StateCase> {};

TEST_P(DelayedCallStates, RunOrNotAsTheStateSays) {
  const StateCase& c = GetParam();
  Fixture f;
  bool ran = false;
  // The call is scheduled before the state is applied, so each row tests what happens to a call
  // already waiting.
  f.caller.invoke("go", 0.3f, [&] { ran = true; });
  f.engine.time().timeScale = c.timeScale;
  if (c.deactivate) f.object.setActive(false);
  if (c.disableComponent) f.caller.setEnabled(false);
  if (c.destroy) f.engine.destroy(&f.object);
  f.run(1.0);
  EXPECT_EQ(ran, c.expectRun);
  if (c.destroy) {
    // Destroying the object must remove the call from the scheduler, not merely keep it from
    // running.
    EXPECT_EQ(f.engine.scheduler().pending(), 0u);
  }
}

// Each row runs one second against a 0.3 s delay. "slow" passes only 0.25 s of game time, so its
// call is still waiting at the end; a disabled component or an inactive object does not hold its
// call back.
INSTANTIATE_TEST_SUITE_P(
    Table, DelayedCallStates,
    ::testing::Values(StateCase{"normal", 1.0f, false, false, false, true},
                      StateCase{"paused", 0.0f, false, false, false, false},
                      StateCase{"slow", 0.25f, false, false, false, false},
                      StateCase{"inactive", 1.0f, true, false, false, true},
                      StateCase{"disabled", 1.0f, false, false, true, true},
                      StateCase{"destroyed", 1.0f, false, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DelayedCalls, PausedCallsResumeWhereTheyStopped) {
  Fixture f;
  bool ran = false;
  f.caller.invoke("go", 0.5f, [&] { ran = true; });
  f.run(0.3);
  f.engine.time().timeScale = 0.0f;
  f.run(5.0);
  EXPECT_FALSE(ran);
  f.engine.time().timeScale = 1.0f;
  // Game time so far is 0.3 + 0.15 = 0.45 s, short of the 0.5 s delay; the next 0.1 s passes it.
  // The five paused seconds count for nothing.
  f.run(0.15);
  EXPECT_FALSE(ran);
  f.run(0.1);
  EXPECT_TRUE(ran);
}

TEST(DelayedCalls, CallsOfOneOwnerDoNotTouchAnother) {
  Fixture f;
  Caller& other = f.engine.createObject("p").addComponent<Caller>();
  int mine = 0, theirs = 0;
  f.caller.invoke("x", 0.1f, [&] { ++mine; });
  other.invoke("x", 0.1f, [&] { ++theirs; });
  // Names belong to the component that scheduled them, so this leaves the first caller's "x"
  // alone.
  other.cancelInvoke("x");
  EXPECT_TRUE(f.caller.isInvoking("x"));
  f.run(0.5);
  EXPECT_EQ(mine, 1);
  EXPECT_EQ(theirs, 0);
}

TEST(DelayedCalls, CancelledCallsDoNotPileUp) {
  Fixture f;
  int ran = 0;
  for (int round = 0; round < 50; ++round) {
    // The delay lies far beyond the time this test plays, so these calls can leave the queue only
    // by being cancelled.
    for (int i = 0; i < 1000; ++i) f.caller.invoke("later", 100.0f, [&] { ++ran; });
    f.caller.cancelInvoke("later");
    f.engine.frame(kFrame);
  }
  f.caller.invoke("kept", 0.5f, [&] { ran += 1000; });
  // 50,000 calls were cancelled, yet fewer than 3000 nodes may remain: cancelled entries must be
  // cleared long before their due time.
  EXPECT_LT(f.engine.scheduler().queuedNodes(), 3000u);
  f.run(1.0);
  // Exactly 1000 means "kept" ran once and no cancelled call ran.
  EXPECT_EQ(ran, 1000);
}

}  // namespace
