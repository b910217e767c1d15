#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/path/PathAgent.h"
#include "platform/path/PathAgentSystem.h"
#include "platform/path/PathGrid.h"

namespace {

// Counts its arrivals and may hand out a next destination from its hook.
class CountingAgent : public vt::PathAgent {
 public:
  int reached = 0;
  std::vector<vt::Vec3> next;

 protected:
  void onDestinationReached() override {
    ++reached;
    if (!next.empty()) {
      vt::Vec3 to = next.front();
      next.erase(next.begin());
      setDestination(to);
    }
  }
};

class PathAgentTest : public testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  // A 20 x 20 map from (-10, -10) in cells of 0.25; `wall` marks blocked points.
  void grid(const std::function<bool(vt::Vec2)>& wall) {
    engine.service<vt::PathAgentSystem>().setGrid(vt::PathGrid(
        {-10.0f, -10.0f}, {10.0f, 10.0f}, 0.25f, [wall](vt::Vec2 p) { return !wall(p); }));
  }
  CountingAgent& agent(vt::Vec2 at, float speed = 1.0f) {
    vt::GameObject& o = engine.createObject("unit");
    o.transform().setPosition({at.x, at.y, 3.0f});
    CountingAgent& a = o.addComponent<CountingAgent>();
    a.maxSpeed = speed;
    return a;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }
  static vt::Vec2 at(const vt::PathAgent& a) { return a.transform().position().xy(); }

  vt::Engine engine;
};

TEST_F(PathAgentTest, WalksAtTopSpeedKeepsItsZAndIsToldOnceOnArrival) {
  grid([](vt::Vec2) { return false; });
  CountingAgent& a = agent({0.0f, 0.0f}, 1.5f);
  a.setDestination({3.0f, 4.0f, -7.0f});
  frames(60);
  // One second at 1.5 units per second along the straight line to (3, 4).
  EXPECT_NEAR((at(a) - vt::Vec2{0.0f, 0.0f}).length(), 1.5f, 0.03f);
  EXPECT_NEAR(at(a).y / at(a).x, 4.0f / 3.0f, 1e-3f);
  EXPECT_FLOAT_EQ(a.transform().position().z, 3.0f);
  EXPECT_EQ(a.reached, 0);
  frames(180);
  EXPECT_EQ(a.reached, 1);
  EXPECT_TRUE(a.reachedDestination());
  EXPECT_LE((at(a) - vt::Vec2{3.0f, 4.0f}).length(), a.endReachedDistance);
  EXPECT_EQ(a.velocity().squaredLength(), 0.0f);
  // Standing at the destination tells nobody again.
  frames(60);
  EXPECT_EQ(a.reached, 1);
  // The same point set again is a new destination.
  a.setDestination({3.0f, 4.0f, 0.0f});
  frames(2);
  EXPECT_EQ(a.reached, 2);
}

TEST_F(PathAgentTest, HeldOffOrStoppedAgentsStandStill) {
  grid([](vt::Vec2) { return false; });
  struct Case {
    const char* name;
    void (*hold)(CountingAgent&);
  };
  const Case cases[] = {
      {"may not move", [](CountingAgent& a) { a.canMove = false; }},
      {"switched off", [](CountingAgent& a) { a.setEnabled(false); }},
      {"stopped", [](CountingAgent& a) { a.stop(); }},
      {"object inactive", [](CountingAgent& a) { a.gameObject().setActive(false); }},
  };
  float row = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case on its own row, clear of the agents held before.
    row += 2.0f;
    CountingAgent& a = agent({0.0f, row - 5.0f});
    a.setDestination({5.0f, row - 5.0f, 0.0f});
    frames(30);
    vt::Vec2 before = at(a);
    EXPECT_GT(before.x, 0.4f);
    c.hold(a);
    frames(60);
    EXPECT_EQ(at(a), before);
    EXPECT_EQ(a.reached, 0);
  }
}

TEST_F(PathAgentTest, GoesAroundWallsAndEndsNextToABlockedDestination) {
  // A wall across the middle with a gap at the top, and a block around (6, 0).
  auto wall = [](vt::Vec2 p) {
    bool across = std::abs(p.x) < 0.5f && p.y < 6.0f;
    bool block = std::abs(p.x - 6.0f) < 1.0f && std::abs(p.y) < 1.0f;
    return across || block;
  };
  grid(wall);
  const vt::PathGrid& g = engine.service<vt::PathAgentSystem>().grid();
  CountingAgent& a = agent({-4.0f, 0.0f}, 3.0f);
  a.setDestination({6.0f, 0.0f, 0.0f});
  a.searchPath();
  EXPECT_FALSE(a.pathPending());
  EXPECT_GE(a.remainingPath().size(), 2u);
  for (int i = 0; i < 60 * 20 && a.reached == 0; ++i) {
    frames(1);
    ASSERT_TRUE(g.walkableAt(at(a))) << at(a).x << ", " << at(a).y;
  }
  EXPECT_EQ(a.reached, 1);
  // It stands on the walkable edge of the block, as near the asked point as it could get.
  EXPECT_LT((at(a) - vt::Vec2{6.0f, 0.0f}).length(), 1.5f);
  EXPECT_GT(at(a).x, 0.5f);
}

TEST_F(PathAgentTest, ABurstOfRequestsIsPlannedWithinTheBudgetOverSeveralFrames) {
  // A comb of walls makes every plan a real search.
  grid([](vt::Vec2 p) {
    int column = static_cast<int>(std::floor(p.x + 10.0f));
    bool tooth = column % 2 == 1 && (column % 4 == 1 ? p.y > -9.0f : p.y < 9.0f);
    return tooth && std::abs(p.x - std::floor(p.x) - 0.5f) < 0.2f;
  });
  std::vector<CountingAgent*> agents;
  for (int i = 0; i < 200; ++i) {
    CountingAgent& a = agent({-9.6f, -9.0f + 0.09f * static_cast<float>(i)});
    a.setDestination({9.6f, 9.0f - 0.09f * static_cast<float>(i), 0.0f});
    agents.push_back(&a);
  }
  vt::PathAgentSystem& system = engine.service<vt::PathAgentSystem>();
  frames(1);
  EXPECT_GE(system.plansLastFrame(), 1);
  EXPECT_LT(system.plansLastFrame(), 200);
  int frame = 1;
  while (system.pendingCount() > 0 && frame < 200) {
    frames(1);
    ++frame;
  }
  EXPECT_EQ(system.pendingCount(), 0u);
  for (CountingAgent* a : agents) EXPECT_FALSE(a->pathPending());
}

TEST_F(PathAgentTest, CrossingAgentsPartAndTheHigherPriorityYieldsLess) {
  grid([](vt::Vec2) { return false; });
  CountingAgent& low = agent({-3.0f, 0.0f});
  CountingAgent& high = agent({3.0f, 0.01f});
  low.avoidancePriority = 0.2f;
  high.avoidancePriority = 0.9f;
  low.radius = high.radius = 0.3f;
  low.setDestination({3.0f, 0.0f, 0.0f});
  high.setDestination({-3.0f, 0.0f, 0.0f});
  float closest = 100.0f;
  float lowAside = 0.0f;
  float highAside = 0.0f;
  for (int i = 0; i < 60 * 8; ++i) {
    frames(1);
    closest = std::min(closest, (at(low) - at(high)).length());
    lowAside = std::max(lowAside, std::abs(at(low).y));
    highAside = std::max(highAside, std::abs(at(high).y));
  }
  EXPECT_GT(closest, 0.3f);
  EXPECT_GT(lowAside, highAside);
  EXPECT_EQ(low.reached, 1);
  EXPECT_EQ(high.reached, 1);
}

TEST_F(PathAgentTest, AHookMayGiveTheNextDestination) {
  grid([](vt::Vec2) { return false; });
  CountingAgent& a = agent({0.0f, 0.0f}, 4.0f);
  a.next = {{2.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 0.0f}};
  a.setDestination({0.0f, 2.0f, 0.0f});
  frames(120);
  EXPECT_EQ(a.reached, 3);
  EXPECT_LE((at(a) - vt::Vec2{2.0f, 2.0f}).length(), a.endReachedDistance);
}

TEST_F(PathAgentTest, AnAgentMovedFarByOthersPlansAgainFromWhereItIs) {
  // The wall leaves a gap only at the top, so the old path runs through (0, 6).
  grid([](vt::Vec2 p) { return std::abs(p.x) < 0.5f && p.y < 6.0f; });
  const vt::PathGrid& g = engine.service<vt::PathAgentSystem>().grid();
  CountingAgent& a = agent({-4.0f, 0.0f}, 2.0f);
  a.setDestination({4.0f, 0.0f, 0.0f});
  frames(10);
  // Carried to the far side of the wall: the way on is straight now.
  a.transform().setPosition({4.0f, -5.0f, 3.0f});
  for (int i = 0; i < 60 * 4 && a.reached == 0; ++i) {
    frames(1);
    ASSERT_TRUE(g.walkableAt(at(a)));
    EXPECT_GT(at(a).x, 1.0f);
  }
  EXPECT_EQ(a.reached, 1);
}

TEST_F(PathAgentTest, TurnsTowardItsWayOnlyWithRotationOn) {
  grid([](vt::Vec2) { return false; });
  CountingAgent& turning = agent({0.0f, 0.0f});
  CountingAgent& fixed = agent({0.0f, 2.0f});
  fixed.enableRotation = false;
  turning.setDestination({5.0f, 0.0f, 0.0f});
  fixed.setDestination({5.0f, 2.0f, 0.0f});
  frames(30);
  // Facing +x means the +y axis turned by -90 degrees.
  EXPECT_NEAR(turning.transform().rotation(), -90.0f, 0.5f);
  EXPECT_FLOAT_EQ(fixed.transform().rotation(), 0.0f);
}

}  // namespace
