#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Recorder.h"
#include "platform/input/Input.h"
#include "platform/path/PathSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/TextRasterizer.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/SceneLoader.h"
#include "platform/ui/Toast.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A system that logs each of its hooks as "label:hook".
class Logger : public vt::EngineSystem {
 public:
  Logger(std::vector<std::string>& log, std::string label, vt::FramePlace place)
      : EngineSystem(place), log_(log), label_(std::move(label)) {}
  void input() override { note("input"); }
  void fixedStep(float) override { note("fixed"); }
  void afterUpdate(float) override { note("after"); }
  void render() override { note("render"); }
  void sceneUnloading() override { note("unloading"); }
  void sceneLoaded() override { note("loaded"); }

 protected:
  void note(const char* hook) { log_.push_back(label_ + ":" + hook); }

 private:
  std::vector<std::string>& log_;
  std::string label_;
};

// Engine-owned systems of their own types, for addService.
class LateService : public Logger {
 public:
  explicit LateService(std::vector<std::string>& log)
      : Logger(log, "late", {vt::FramePhase::Input, 50}) {}
};

// Touches a service it has never seen from inside its frame hook: the case that once appended
// to the list being walked.
class Toucher : public Logger {
 public:
  explicit Toucher(std::vector<std::string>& log)
      : Logger(log, "toucher", {vt::FramePhase::Input, 500}), log_(log) {}
  void input() override {
    note("input");
    vt::Engine& engine = vt::Engine::current();
    engine.addService<LateService>(log_);
    // A standard service used from a hook stays the same object.
    seen.push_back(&engine.service<vt::PhysicsWorld>());
  }
  std::vector<vt::PhysicsWorld*> seen;

 private:
  std::vector<std::string>& log_;
};

template <class T>
int indexOf(const std::vector<vt::EngineSystem*>& list) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (dynamic_cast<T*>(list[i])) return static_cast<int>(i);
  }
  return -1;
}

TEST(FramePipeline, TheStandardSetExistsFromTheStartInItsDeclaredOrder) {
  vt::Engine engine;
  EXPECT_NE(engine.findService<vt::SpriteAtlas>(), nullptr);
  EXPECT_NE(engine.findService<vt::TextRasterizer>(), nullptr);
  EXPECT_NE(engine.findService<vt::AudioSystem>(), nullptr);
  std::vector<vt::EngineSystem*> order = engine.systemsInOrder();
  std::vector<int> ranks{indexOf<vt::Input>(order),        indexOf<vt::EventSystem>(order),
                         indexOf<vt::PhysicsWorld>(order), indexOf<vt::PathSystem>(order),
                         indexOf<vt::SceneLoader>(order),  indexOf<vt::Toast>(order),
                         indexOf<vt::Renderer>(order)};
  for (size_t i = 0; i < ranks.size(); ++i) {
    ASSERT_GE(ranks[i], 0) << i;
    if (i > 0) {
      EXPECT_LT(ranks[i - 1], ranks[i]) << i;
    }
  }
  // Every lookup gives the one object the engine made.
  EXPECT_EQ(&engine.service<vt::Input>(), engine.findService<vt::Input>());
}

TEST(FramePipeline, SystemsRunByPhaseThenRankThenOrderOfAdding) {
  std::vector<std::string> log;  // outlives the engine, whose teardown still logs
  vt::Engine engine;
  // Added out of order on purpose.
  Logger render(log, "render", {vt::FramePhase::Render, 0});
  Logger afterB(log, "afterB", {vt::FramePhase::AfterUpdate, 7});
  Logger afterA(log, "afterA", {vt::FramePhase::AfterUpdate, 3});
  Logger afterA2(log, "afterA2", {vt::FramePhase::AfterUpdate, 3});
  Logger physics(log, "physics", {vt::FramePhase::FixedStep, 0});
  Logger input(log, "input", {vt::FramePhase::Input, 0});
  for (Logger* s : {&render, &afterB, &afterA, &afterA2, &physics, &input}) engine.addSystem(s);
  vt::GameObject& object = engine.createObject("o");
  object.addComponent<Recorder>(log, "c");

  engine.frame(0.02);
  // A system runs only its own phase's hook, however many it overrides.
  EXPECT_EQ(log, (std::vector<std::string>{"c:awake", "c:enable", "c:start", "input:input",
                                           "physics:fixed", "c:fixed", "c:update", "afterA:after",
                                           "afterA2:after", "afterB:after", "render:render"}));

  for (Logger* s : {&render, &afterB, &afterA, &afterA2, &physics, &input}) engine.removeSystem(s);
}

TEST(FramePipeline, SceneNoticesReachEverySystemInFrameOrder) {
  std::vector<std::string> log;  // outlives the engine, whose teardown still logs
  vt::Engine engine;
  Logger late(log, "late", {vt::FramePhase::Render, 0});
  Logger early(log, "early", {vt::FramePhase::Input, 0});
  engine.addSystem(&late);
  engine.addSystem(&early);
  engine.createObject("o").addComponent<Recorder>(log, "c");
  engine.scenes().registerScene("next", nullptr);
  log.clear();
  engine.loadSceneNow("next");
  EXPECT_EQ(log, (std::vector<std::string>{"early:unloading", "late:unloading", "c:disable",
                                           "c:destroy", "early:loaded", "late:loaded"}));
  engine.removeSystem(&late);
  engine.removeSystem(&early);
}

TEST(FramePipeline, AServiceAddedFromAFrameHookJoinsAtTheNextFrame) {
  // Outlives the engine, whose services log their last notices as it ends.
  std::vector<std::string> log;
  vt::Engine engine;
  Toucher& toucher = engine.addService<Toucher>(log);
  engine.frame(kFrame);
  // The new service (rank 50) sits before the toucher (rank 500), but missed this frame.
  EXPECT_EQ(log, (std::vector<std::string>{"toucher:input"}));
  ASSERT_NE(engine.findService<LateService>(), nullptr);
  log.clear();
  engine.frame(kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"late:input", "toucher:input"}));
  // Asking again gives the same service, and the standard one never changed.
  ASSERT_EQ(toucher.seen.size(), 2u);
  EXPECT_EQ(toucher.seen[0], toucher.seen[1]);
  EXPECT_EQ(toucher.seen[0], engine.findService<vt::PhysicsWorld>());
  EXPECT_EQ(engine.systemsInOrder().size(), 12u);
}

TEST(FramePipeline, ASystemRemovedDuringAPassStopsAtOnceWithoutSkippingOthers) {
  std::vector<std::string> log;  // outlives the engine, whose teardown still logs
  vt::Engine engine;
  Logger second(log, "second", {vt::FramePhase::AfterUpdate, 2});
  Logger third(log, "third", {vt::FramePhase::AfterUpdate, 3});
  struct Remover : Logger {
    Remover(std::vector<std::string>& log, vt::EngineSystem& victim)
        : Logger(log, "first", {vt::FramePhase::AfterUpdate, 1}), victim_(victim) {}
    void afterUpdate(float) override {
      note("after");
      vt::Engine::current().removeSystem(&victim_);
    }
    vt::EngineSystem& victim_;
  } first(log, second);
  engine.addSystem(&third);
  engine.addSystem(&second);
  engine.addSystem(&first);
  engine.frame(kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"first:after", "third:after"}));
  engine.removeSystem(&first);
  engine.removeSystem(&third);
}

TEST(FramePipelineDeath, AnUnknownServiceIsAProgrammerError) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        vt::Engine engine;
        engine.service<LateService>();
      },
      "no service of type");
}

}  // namespace
