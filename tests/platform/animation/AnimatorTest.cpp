/*
 * Drives animators over clips built in code and checks which events fire, how far time moves and
 * which state is current. A controller comes from oneClip or is built by hand, and Fixture
 * attaches its animator to an object that also carries an EventLog, so fired events come back
 * through onAnimationEvent. Each test calls animate() first, whose zero-length frame starts the
 * animator without using up clip time, and then moves it with run() or advance().
 */
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"

namespace {

using Controller = vt::AnimatorController;

class EventLog : public vt::Component {
 public:
  std::vector<std::pair<std::string, float>> events;
  bool destroyOn = false;
  // The record is added before the optional destroy, so the destroy call is the last step here
  // that involves this component.
  void onAnimationEvent(std::string_view function, float parameter) override {
    events.emplace_back(std::string(function), parameter);
    if (destroyOn) vt::Engine::current().destroy(&gameObject());
  }
};

std::shared_ptr<Controller> oneClip(float duration, bool loop,
                                    std::vector<vt::AnimationEvent> events) {
  auto c = std::make_shared<Controller>();
  Controller::State s;
  s.name = "main";
  s.clip.name = "clip";
  s.clip.duration = duration;
  s.clip.loop = loop;
  s.clip.events = std::move(events);
  // The pose writes the time it is given into the scale, so a test can read the held pose back
  // from the transform: at t = 1 the x scale is 2.
  s.clip.pose = [](vt::GameObject& o, float t) { o.transform().setLocalScale({1 + t, 1 + t, 1}); };
  c->states.push_back(s);
  return c;
}

// Members are initialised in declaration order: the object needs the engine and the log needs the
// object, so the three must stay in this sequence.
struct Fixture {
  vt::Engine engine;
  vt::GameObject& object = engine.createObject("animated");
  EventLog& log = object.addComponent<EventLog>();

  vt::Animator& animate(std::shared_ptr<Controller> c) {
    auto& a = object.addComponent<vt::Animator>(std::move(c));
    engine.frame(0.0);  // starts it
    return a;
  }
  void run(double seconds, double step = 0.05) {
    // The small margin absorbs rounding in the summed steps: 0.45 s at 0.05 gives nine frames, not
    // a tenth when the sum lands just below 0.45.
    for (double t = 0; t < seconds - 1e-9; t += step) engine.frame(step);
  }
};

TEST(Animator, OneShotClipFiresEachEventOnceAndHoldsItsLastPose) {
  Fixture f;
  vt::Animator& a =
      f.animate(oneClip(1.0f, false, {{0.0f, "begin", 0}, {0.5f, "mid", 2}, {1.0f, "end", -1}}));
  f.run(0.45);
  ASSERT_EQ(f.log.events.size(), 1u);
  EXPECT_EQ(f.log.events[0].first, "begin");
  // Another 2 s goes well past the 1 s clip, so a one-shot that wrapped round would log "begin"
  // again and exceed three events.
  f.run(2.0);
  ASSERT_EQ(f.log.events.size(), 3u);
  EXPECT_EQ(f.log.events[1], (std::pair<std::string, float>{"mid", 2.0f}));
  EXPECT_EQ(f.log.events[2].first, "end");
  EXPECT_FLOAT_EQ(a.normalizedTime(), 1.0f);
  EXPECT_FLOAT_EQ(f.object.transform().localScale().x, 2.0f);
}

TEST(Animator, LoopingClipFiresEveryLoopEvenInOneLongStep) {
  Fixture f;
  vt::Animator& a = f.animate(oneClip(0.5f, true, {{0.25f, "tick", 0}}));
  // A direct call bypasses the engine's frame. 2 s over a 0.5 s clip passes the event at 0.25,
  // 0.75, 1.25 and 1.75 s, and the normalized time keeps counting loops, reaching 4 rather than
  // wrapping.
  a.advance(2.0f);  // four loops at once
  EXPECT_EQ(f.log.events.size(), 4u);
  EXPECT_NEAR(a.normalizedTime(), 4.0f, 1e-5f);
}

struct SpeedCase {
  const char* name;
  float speed;
  float timeScale;
  bool unscaled;
  size_t expectedEvents;
};

class AnimatorSpeed : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(AnimatorSpeed, AdvancesByFrameTimeTimesSpeed) {
  const SpeedCase& c = GetParam();
  Fixture f;
  vt::Animator& a = f.animate(oneClip(1.0f, true, {{0.5f, "tick", 0}}));
  a.speed = c.speed;
  a.unscaledTime = c.unscaled;
  f.engine.time().timeScale = c.timeScale;
  f.run(2.0);
  EXPECT_EQ(f.log.events.size(), c.expectedEvents);
}

// Each row runs 2 s of frames against an event at 0.5 in a 1 s loop. Speed 1 passes it at 0.5 and
// 1.5, so twice; speed 2 covers 4 s of clip, so four times. Time scale 0 stops the clip unless the
// animator uses unscaled time.
INSTANTIATE_TEST_SUITE_P(Table, AnimatorSpeed,
                         ::testing::Values(SpeedCase{"normal", 1, 1, false, 2},
                                           SpeedCase{"double", 2, 1, false, 4},
                                           SpeedCase{"held", 0, 1, false, 0},
                                           SpeedCase{"paused", 1, 0, false, 0},
                                           SpeedCase{"paused_but_unscaled", 1, 0, true, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Animator, StateSpeedFollowsItsFloatParameter) {
  Fixture f;
  auto c = oneClip(1.0f, true, {{0.5f, "beat", 0}});
  c->parameters.push_back({"beat_on_speed", Controller::ParameterType::Float, 1.0f});
  c->states[0].speedParameter = "beat_on_speed";
  vt::Animator& a = f.animate(c);
  // The parameter starts at 1 and is raised to 3, so one second of frames plays three seconds of
  // clip and passes the beat at 0.5, 1.5 and 2.5.
  a.setFloat("beat_on_speed", 3.0f);
  f.run(1.0);
  EXPECT_EQ(f.log.events.size(), 3u);
  EXPECT_FLOAT_EQ(a.getFloat("beat_on_speed"), 3.0f);
}

TEST(Animator, TransitionsFollowParametersTriggersAndExitTime) {
  Fixture f;
  auto c = std::make_shared<Controller>();
  auto state = [](const char* name, bool loop) {
    Controller::State s;
    s.name = name;
    s.clip.name = std::string(name) + "_clip";
    s.clip.duration = 1.0f;
    s.clip.loop = loop;
    return s;
  };
  c->states = {state("idle", true), state("fading", false), state("gone", false)};
  c->parameters = {{"fading", Controller::ParameterType::Bool, 0},
                   {"poke", Controller::ParameterType::Trigger, 0}};
  // The first transition waits for a bool and is taken in mid-clip; the second has no condition
  // and waits for its exit time, one full play of the clip. The third is taken from "gone" when
  // the trigger is set.
  c->transitions = {
      {"idle", "fading", {{"fading", Controller::Condition::Mode::If, 0}}, -1},
      {"fading", "gone", {}, 1.0f},
      {"", "idle", {{"poke", Controller::Condition::Mode::If, 0}}, -1},
  };
  vt::Animator& a = f.animate(c);
  f.run(0.5);
  EXPECT_EQ(a.currentStateName(), "idle");
  a.setBool("fading", true);
  f.run(0.1);
  EXPECT_EQ(a.currentStateName(), "fading");
  EXPECT_EQ(a.currentClipName(), "fading_clip");
  f.run(0.5);
  EXPECT_EQ(a.currentStateName(), "fading") << "leaves only once the clip has played";
  // By now "fading" has played for more than its 1 s; at the check before it had played for about
  // 0.6 s.
  f.run(0.6);
  EXPECT_EQ(a.currentStateName(), "gone");
  // The bool is cleared before the trigger is set; left true, it would let "idle" move straight on
  // to "fading".
  a.setBool("fading", false);
  a.setTrigger("poke");
  f.run(0.1);
  EXPECT_EQ(a.currentStateName(), "idle");
  EXPECT_FALSE(a.getBool("poke")) << "a trigger is used up by its transition";
}

TEST(Animator, AnEventMayDestroyTheObject) {
  Fixture f;
  f.log.destroyOn = true;
  // The check needs a Ref, which turns false once its object is gone; the plain reference in the
  // fixture can't tell.
  vt::Ref<vt::GameObject> ref = f.object;
  f.animate(oneClip(0.2f, true, {{0.1f, "die", 0}}));
  f.run(1.0);
  EXPECT_FALSE(ref);
}

}  // namespace
