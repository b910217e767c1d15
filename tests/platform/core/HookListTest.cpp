#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Recorder.h"

namespace {

class Quiet : public vt::Component {};

// Components whose class does not override update or fixedUpdate leave those passes after
// their first call; the others keep their creation order.
TEST(HookLists, OnlyOverridersStayInTheUpdatePasses) {
  std::vector<std::string> log;
  vt::Engine engine;
  vt::GameObject& o = engine.createObject("o");
  o.addComponent<Recorder>(log, "first");
  for (int i = 0; i < 5; ++i) o.addComponent<Quiet>();
  o.addComponent<Recorder>(log, "second");
  EXPECT_EQ(engine.updaterCount(), 7u);
  engine.frame(0.02);
  EXPECT_EQ(engine.updaterCount(), 2u);
  EXPECT_EQ(engine.fixedUpdaterCount(), 2u);
  log.clear();
  engine.frame(0.02);
  EXPECT_EQ(log, (std::vector<std::string>{"first:fixed", "second:fixed", "first:update",
                                           "second:update"}));
  // A disabled component is not called, so it is not learnt yet; it joins once enabled.
  vt::Component& later = o.addComponent<Quiet>();
  later.setEnabled(false);
  engine.frame(0.02);
  EXPECT_EQ(engine.updaterCount(), 3u);
  later.setEnabled(true);
  engine.frame(0.02);
  engine.frame(0.02);
  EXPECT_EQ(engine.updaterCount(), 2u);
  EXPECT_EQ(engine.behaviourCount(), 8u);
  engine.destroy(&o);
  engine.frame(0.02);
  EXPECT_EQ(engine.updaterCount(), 0u);
  EXPECT_EQ(engine.behaviourCount(), 0u);
}

}  // namespace
