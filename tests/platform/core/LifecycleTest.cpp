/*
 * Tests when the engine calls a component's hooks, by comparing the event lines that Recorder
 * components write to a log, such as "a:awake". Adding a component to an active object wakes and
 * enables it at once; start waits for the next frame and comes before that frame's fixed and
 * update ticks. An inactive object holds all of this back until it is first activated. Teardown
 * runs disable before destroy.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Recorder.h"

namespace {

using Log = std::vector<std::string>;
// Shorter than the 0.02 that the tick tests pass to get one fixed step; tests using this length
// leave ticks out of their checks.
constexpr double kFrame = 1.0 / 60.0;

// Keeps only the events of one label, without "update" and "fixed" unless asked.
Log filtered(const Log& log, bool withTicks = false) {
  Log out;
  for (const std::string& e : log) {
    bool tick = e.ends_with(":update") || e.ends_with(":fixed");
    if (withTicks || !tick) out.push_back(e);
  }
  return out;
}

TEST(Lifecycle, OrderThroughAWholeLife) {
  Log log;  // outlives the engine, whose teardown still logs
  vt::Engine engine;
  vt::GameObject& o = engine.createObject("o");
  o.addComponent<Recorder>(log, "a");
  EXPECT_EQ(log, (Log{"a:awake", "a:enable"}));  // awake and onEnable at once

  engine.frame(0.02);
  EXPECT_EQ(log, (Log{"a:awake", "a:enable", "a:start", "a:fixed", "a:update"}));

  log.clear();
  o.setActive(false);
  engine.frame(kFrame);
  o.setActive(true);
  engine.frame(kFrame);
  engine.destroy(&o);
  // No second start: the object had already started before the log was cleared.
  EXPECT_EQ(filtered(log), (Log{"a:disable", "a:enable", "a:disable", "a:destroy"}));
}

TEST(Lifecycle, StartRunsOnceEvenAfterReactivation) {
  Log log;  // outlives the engine, whose teardown still logs
  vt::Engine engine;
  vt::GameObject& o = engine.createObject("o");
  o.addComponent<Recorder>(log, "a");
  for (int i = 0; i < 3; ++i) {
    engine.frame(kFrame);
    o.setActive(false);
    engine.frame(kFrame);
    o.setActive(true);
  }
  engine.frame(kFrame);
  EXPECT_EQ(std::count(log.begin(), log.end(), "a:start"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "a:awake"), 1);
  // One enable when added, and one for each of the three reactivations.
  EXPECT_EQ(std::count(log.begin(), log.end(), "a:enable"), 4);
}

TEST(Lifecycle, InactiveObjectWakesOnFirstActivation) {
  Log log;  // outlives the engine, whose teardown still logs
  vt::Engine engine;
  vt::GameObject& parent = engine.createObject("p");
  // Switched off before the child exists, so the component is added to an object that is inactive
  // through its parent.
  parent.setActive(false);
  vt::GameObject& child = engine.createObject("c", &parent);
  child.addComponent<Recorder>(log, "c");
  engine.frame(kFrame);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());

  parent.setActive(true);
  engine.frame(kFrame);
  EXPECT_EQ(filtered(log), (Log{"c:awake", "c:enable", "c:start"}));
}

TEST(Lifecycle, DisabledComponentGetsNoTicksButStillWakes) {
  Log log;  // outlives the engine, whose teardown still logs
  vt::Engine engine;
  vt::GameObject& o = engine.createObject("o");
  Recorder& r = o.addComponent<Recorder>(log, "a");
  // Awake and enable already ran inside addComponent, so this adds a disable, and start stays
  // pending until the component is enabled again.
  r.setEnabled(false);
  engine.frame(0.02);
  EXPECT_EQ(filtered(log, true), (Log{"a:awake", "a:enable", "a:disable"}));
  log.clear();
  r.setEnabled(true);
  engine.frame(0.02);
  EXPECT_EQ(filtered(log, true), (Log{"a:enable", "a:start", "a:fixed", "a:update"}));
}

TEST(Lifecycle, TemplateWakesAfterItsWholeSubtreeExists) {
  Log log;  // outlives the engine, whose teardown still logs
  vt::Engine engine;
  bool childSeenInAwake = false;

  // Records whether the leaf child is there when awake runs; it writes through a reference to the
  // test's own variable.
  class Probe : public vt::Component {
   public:
    explicit Probe(bool& seen) : seen_(seen) {}
    void awake() override { seen_ = gameObject().findChild("leaf") != nullptr; }

   private:
    bool& seen_;
  };

  // instantiate runs this function to build the tree and wakes the components afterwards, root
  // before leaf.
  vt::Template tmpl{"root", [&](vt::GameObject& root) {
                      root.addComponent<Probe>(childSeenInAwake);
                      root.addComponent<Recorder>(log, "root");
                      vt::GameObject& leaf = vt::Engine::current().createObject("leaf", &root);
                      leaf.addComponent<Recorder>(log, "leaf");
                      EXPECT_TRUE(log.empty()) << "nothing wakes while the template is built";
                    }};
  vt::GameObject& made = engine.instantiate(tmpl);
  EXPECT_TRUE(childSeenInAwake);
  EXPECT_EQ(log, (Log{"root:awake", "root:enable", "leaf:awake", "leaf:enable"}));
  EXPECT_EQ(made.name(), "root");
}

TEST(Lifecycle, UpdatesRunInCreationOrderAndNewcomersJoinNextFrame) {
  Log log;  // outlives the engine, whose teardown still logs
  vt::Engine engine;

  class Spawner : public vt::Component {
   public:
    explicit Spawner(Log& log) : log_(log) {}
    // Creates one object in the middle of the update pass; done_ keeps later frames from adding
    // more.
    void update() override {
      if (done_) return;
      done_ = true;
      vt::Engine::current().createObject("late").addComponent<Recorder>(log_, "late");
    }

   private:
    Log& log_;
    bool done_ = false;
  };

  engine.createObject("a").addComponent<Recorder>(log, "a");
  engine.createObject("s").addComponent<Spawner>(log);
  engine.createObject("b").addComponent<Recorder>(log, "b");
  engine.frame(0.0);  // no physics step, so only updates tick
  // late wakes at once, between the updates of a and b, but neither starts nor updates in this
  // frame.
  EXPECT_EQ(filtered(log, true),
            (Log{"a:awake", "a:enable", "b:awake", "b:enable", "a:start", "b:start", "a:update",
                 "late:awake", "late:enable", "b:update"}));
  log.clear();
  engine.frame(0.0);  // no physics step, so only updates tick
  // late was created last, so it updates last.
  EXPECT_EQ(filtered(log, true), (Log{"late:start", "a:update", "b:update", "late:update"}));
}

}  // namespace
