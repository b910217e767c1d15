/*
 * Runs agents through whole engine frames and checks where they end up, how fast they move and how
 * often they report an arrival. The fixture owns the engine and hands out agents that count their
 * arrivals; a test sets a destination, then runs frames, during which the path system plans and
 * the agents walk. Tests that need walls install a text-drawn grid before giving destinations, and
 * the others use the engine's default open field. Later tests cover planning under a work budget,
 * agents avoiding each other, destruction during a callback and the grid reset between scenes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/path/GridText.h"
#include "platform/path/PathAgent.h"
#include "platform/path/PathSystem.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// An agent that counts its arrivals through the overridable hook.
class CountingAgent : public vt::PathAgent {
 public:
  int arrivals = 0;
  void onDestinationReached() override {
    ++arrivals;
    // Passing the call on keeps the base behaviour, so a test can watch this counter and onReached
    // side by side.
    PathAgent::onDestinationReached();
  }
};

struct AgentFixture {
  std::unique_ptr<vt::Engine> engine = std::make_unique<vt::Engine>();
  // This is taken from the engine, so it must be declared after it and is valid only as long as
  // the engine lives.
  vt::PathSystem& paths = engine->service<vt::PathSystem>();

  CountingAgent& agent(vt::Vec2 at, const char* name = "unit") {
    vt::GameObject& o = engine->createObject(name);
    // Planning is two-dimensional; the unusual z is there so that a test can check that walking
    // leaves it alone.
    o.transform().setPosition({at.x, at.y, -10.0f});
    return o.addComponent<CountingAgent>();
  }
  void run(int frames) {
    for (int i = 0; i < frames; ++i) engine->frame(kFrame);
  }
  static vt::Vec2 at(const vt::PathAgent& a) { return a.transform().position().xy(); }
};

TEST(PathAgent, ReachedFiresOncePerDestination) {
  AgentFixture f;
  CountingAgent& a = f.agent({0.0f, 0.0f});
  int viaFunction = 0;
  a.onReached = [&viaFunction](vt::PathAgent&) { ++viaFunction; };
  a.maxSpeed = 2.0f;
  a.setDestination({1.0f, 0.0f, -10.0f});
  // Two seconds at 2 units per second is twice the time that one unit needs, which leaves room for
  // planning and any slowing down.
  f.run(120);
  EXPECT_EQ(a.arrivals, 1);
  EXPECT_EQ(viaFunction, 1);
  EXPECT_TRUE(a.reachedEndOfPath());
  // An agent counts as arrived once within endReachedDistance, so it may stop short of the exact
  // point.
  EXPECT_NEAR(f.at(a).x, 1.0f, a.endReachedDistance + 1e-4f);
  EXPECT_EQ(f.engine->scene().roots()[0]->transform().position().z, -10.0f);  // keeps its z

  a.setDestination({1.0f, 0.0f, -10.0f});  // the same destination again: nothing new
  f.run(30);
  EXPECT_EQ(a.arrivals, 1);

  a.searchPath();  // an explicit plan arms it again, even where it stands
  f.run(2);
  EXPECT_EQ(a.arrivals, 2);

  a.setDestination({-1.0f, 0.5f, -10.0f});
  f.run(120);
  EXPECT_EQ(a.arrivals, 3);
  EXPECT_EQ(viaFunction, 3);
}

TEST(PathAgent, CanMoveFalseStopsAndMaxSpeedHolds) {
  AgentFixture f;
  CountingAgent& a = f.agent({0.0f, 0.0f});
  a.maxSpeed = 1.5f;
  a.canMove = false;
  a.setDestination({5.0f, 0.0f, 0.0f});
  f.run(30);
  EXPECT_EQ(f.at(a), (vt::Vec2{0.0f, 0.0f}));
  // canMove holds back only the walking; the path is still planned and ready for when it is
  // switched on.
  EXPECT_TRUE(a.hasPath());  // planned all the same

  a.canMove = true;
  vt::Vec2 last = f.at(a);
  float fastest = 0.0f;
  for (int i = 0; i < 60; ++i) {
    f.run(1);
    // Speed is measured from the real displacement per frame, not from what the agent reports
    // about itself.
    fastest = std::max(fastest, (f.at(a) - last).length() / static_cast<float>(kFrame));
    last = f.at(a);
  }
  EXPECT_LE(fastest, 1.5f + 1e-3f);
  // The lower bound matters as much as the upper: an agent that merely crept along would pass the
  // limit check.
  EXPECT_GE(fastest, 1.45f);
  EXPECT_NEAR(f.at(a).x, 1.5f, 0.05f);  // a second at top speed

  a.canMove = false;
  vt::Vec2 stopped = f.at(a);
  f.run(10);
  EXPECT_EQ(f.at(a), stopped);
  EXPECT_EQ(a.velocity(), (vt::Vec2{}));
}

TEST(PathAgent, TimeScaleZeroFreezesAgents) {
  AgentFixture f;
  CountingAgent& a = f.agent({0.0f, 0.0f});
  a.setDestination({0.3f, 0.0f, 0.0f});
  // The scale drops to zero before the first frame runs, so the agent has had no chance to start.
  f.engine->time().timeScale = 0.0f;
  f.run(120);
  EXPECT_EQ(f.at(a), (vt::Vec2{0.0f, 0.0f}));
  EXPECT_EQ(a.arrivals, 0);
  f.engine->time().timeScale = 1.0f;
  f.run(60);
  EXPECT_EQ(a.arrivals, 1);
}

TEST(PathAgent, WalksAroundAWallAndNeverThroughIt) {
  AgentFixture f;
  // The top row comes first, so the wall fills column 4 from y = 1 to y = 5. It stands between
  // start and destination, both at y = 3.5, and leaves gaps below and above.
  f.paths.setGrid(gridFromText({
      "..........",
      "..........",
      "....#.....",
      "....#.....",
      "....#.....",
      "....#.....",
      "....#.....",
      "..........",
  }));
  CountingAgent& a = f.agent(centre(1, 3));
  a.maxSpeed = 3.0f;
  a.setDestination({8.5f, 3.5f, 0.0f});
  for (int i = 0; i < 400 && a.arrivals == 0; ++i) {
    f.run(1);
    // The check runs every frame because a look at the end position alone would miss an agent that
    // crossed the wall on the way.
    ASSERT_TRUE(f.paths.grid().walkableAt(f.at(a))) << "frame " << i;
  }
  EXPECT_EQ(a.arrivals, 1);
  EXPECT_LT((f.at(a) - vt::Vec2{8.5f, 3.5f}).length(), a.endReachedDistance + 1e-3f);
}

TEST(PathAgent, UnreachableDestinationEndsAtTheNearestReachablePoint) {
  AgentFixture f;
  // The pocket is cells (2, 2) and (3, 2). They are walkable but closed in on all sides, so the
  // destination itself is not blocked, only out of reach.
  f.paths.setGrid(gridFromText({
      "......",
      ".####.",
      ".#..#.",
      ".####.",
      "......",
  }));
  CountingAgent& a = f.agent(centre(0, 0));
  a.maxSpeed = 4.0f;
  a.setDestination({2.5f, 2.5f, 0.0f});  // inside the walled pocket
  f.run(240);
  EXPECT_EQ(a.arrivals, 1);
  // The nearest reachable point is (2.5, 0.95), just below the ring.
  EXPECT_LT((f.at(a) - vt::Vec2{2.5f, 0.95f}).length(), a.endReachedDistance + 1e-3f);
  EXPECT_TRUE(f.paths.grid().walkableAt(f.at(a)));
}

TEST(PathAgent, MovesItsBodyWithinItsConstraints) {
  AgentFixture f;
  CountingAgent& a = f.agent({0.0f, 0.0f});
  auto& body = a.gameObject().addComponent<vt::Rigidbody2D>();
  body.setKinematic(true);
  body.freezePositionX = true;
  // The destination is diagonal, so the agent wants to move on both axes and the frozen x has
  // something to hold back.
  a.setDestination({2.0f, 2.0f, 0.0f});
  f.run(60);
  EXPECT_EQ(f.at(a).x, 0.0f);
  EXPECT_GT(f.at(a).y, 0.3f);
}

TEST(PathAgent, DisabledAgentStandsAndResumesWhenEnabled) {
  AgentFixture f;
  CountingAgent& a = f.agent({0.0f, 0.0f});
  a.setDestination({3.0f, 0.0f, 0.0f});
  f.run(10);
  a.setEnabled(false);
  vt::Vec2 held = f.at(a);
  f.run(30);
  EXPECT_EQ(f.at(a), held);
  a.setEnabled(true);
  // No destination is set again: the one from before the pause must still be in force.
  f.run(240);
  EXPECT_EQ(a.arrivals, 1);
}

TEST(PathAgent, ABurstOfPlansSpreadsOverFrames) {
  AgentFixture f;
  f.paths.setGrid(gridFromText({
      "..............................",
      "..........#########...........",
      "..............#...............",
      "..####........#.......#####...",
      "..............#...............",
      "..............................",
  }));
  f.paths.searchBudget = 2000;
  std::vector<CountingAgent*> agents;
  for (int i = 0; i < 120; ++i) {
    CountingAgent& a = f.agent(centre(i % 30, 0));
    // Standing still keeps walking and avoidance out of the picture, so the test is about planning
    // alone.
    a.canMove = false;
    // Each agent heads for the mirrored column on the top row: number 0 goes from x = 0.5 to 29.5,
    // number 29 the other way.
    a.setDestination({29.5f - static_cast<float>(i % 30), 5.5f, 0.0f});
    a.searchPath();
    agents.push_back(&a);
  }
  f.run(1);
  EXPECT_GE(f.paths.lastFrameSearches(), 1);
  // With this budget the first frame must do some of the 120 plans but not all of them; otherwise
  // nothing would be spread.
  EXPECT_LT(f.paths.lastFrameSearches(), 120);
  EXPECT_GT(f.paths.pendingSearches(), 0u);
  int frames = 1;
  // The frame limit keeps a queue that never drains from hanging the test; the check after the
  // loop then fails instead.
  while (f.paths.pendingSearches() > 0 && frames < 200) {
    f.run(1);
    ++frames;
    // Every frame with plans waiting must finish at least one, so a small budget can slow the
    // queue but not stall it.
    EXPECT_GE(f.paths.lastFrameSearches(), 1);
    EXPECT_LE(f.paths.lastFrameWork(), 2000 + 1000);  // the budget, plus at most one plan
  }
  EXPECT_EQ(f.paths.pendingSearches(), 0u);
  for (CountingAgent* a : agents) EXPECT_TRUE(a->hasPath());
}

TEST(PathAgent, AgentsMeetingHeadOnPassAndHigherPriorityGivesWayLess) {
  AgentFixture f;
  CountingAgent& strong = f.agent({-2.0f, 0.0f}, "strong");
  CountingAgent& weak = f.agent({2.0f, 0.0f}, "weak");
  strong.avoidancePriority = 0.9f;
  weak.avoidancePriority = 0.1f;
  strong.setDestination({2.0f, 0.0f, 0.0f});
  weak.setDestination({-2.0f, 0.0f, 0.0f});
  // The agents start 4 units apart, so 10 is sure to be replaced by the first measured distance.
  // Both walk along y = 0, which makes the size of y the sideways step.
  float closest = 10.0f, strongOff = 0.0f, weakOff = 0.0f;
  for (int i = 0; i < 400 && (strong.arrivals == 0 || weak.arrivals == 0); ++i) {
    f.run(1);
    closest = std::min(closest, (f.at(strong) - f.at(weak)).length());
    strongOff = std::max(strongOff, std::abs(f.at(strong).y));
    weakOff = std::max(weakOff, std::abs(f.at(weak).y));
  }
  EXPECT_EQ(strong.arrivals, 1);
  EXPECT_EQ(weak.arrivals, 1);
  // The factor 0.8 lets the two circles overlap slightly while passing but rules out walking
  // through each other.
  EXPECT_GT(closest, 0.8f * (strong.radius + weak.radius));
  EXPECT_LT(strongOff, weakOff);
}

TEST(PathAgent, ACrowdSentToOnePointAllArrive) {
  AgentFixture f;
  std::vector<CountingAgent*> crowd;
  // The agents start in three rows of four, half a unit apart: number 5 stands at (-2.5, 0.5).
  for (int i = 0; i < 12; ++i) {
    CountingAgent& a =
        f.agent({static_cast<float>(i % 4) * 0.5f - 3.0f, static_cast<float>(i / 4) * 0.5f});
    a.setDestination({2.0f, 0.5f, 0.0f});
    crowd.push_back(&a);
  }
  f.run(600);
  // Twelve agents cannot all stand on one point, yet each must report its arrival, and only once.
  for (CountingAgent* a : crowd) EXPECT_EQ(a->arrivals, 1);
}

TEST(PathAgent, DestroyingAgentsFromAnArrivalIsSafe) {
  AgentFixture f;
  CountingAgent& a = f.agent({0.0f, 0.0f}, "a");
  CountingAgent& b = f.agent({0.0f, 1.0f}, "b");
  vt::Engine* engine = f.engine.get();
  int arrivals = 0;  // the agents themselves are gone by the time it is read
  a.onReached = [engine, &b, &arrivals](vt::PathAgent& self) {
    ++arrivals;
    // Both objects are destroyed while the arrival is still being reported, one of them the caller
    // itself. The engine is captured as a plain pointer, so the callback does not reach it through
    // an agent.
    engine->destroy(&b.gameObject());
    engine->destroy(&self.gameObject());
  };
  a.setDestination({0.1f, 0.0f, 0.0f});
  b.setDestination({0.1f, 1.0f, 0.0f});
  f.run(60);
  EXPECT_EQ(arrivals, 1);
  // Destroyed agents must also leave the path system's list, or it would go on working with
  // objects that are gone.
  EXPECT_EQ(f.paths.agentCount(), 0u);
}

}  // namespace

namespace {

TEST(PathSystem, EachSceneStartsOnTheDefaultMapUnlessItSetsOne) {
  AgentFixture f;
  vt::PathSystem& paths = f.paths;
  // The grid is set from the scene's own setup function, so it must survive the reset that comes
  // with loading that scene.
  f.engine->scenes().registerScene("walled", [&paths](vt::Scene&) {
    paths.setGrid(gridFromText({"..#..", "..#..", "....."}));
  });
  f.engine->scenes().registerScene("plain", [](vt::Scene&) {});
  ASSERT_TRUE(f.engine->loadSceneNow("walled"));
  EXPECT_EQ(paths.grid().width(), 5);
  // The plain scene sets no grid, so the five-cell map of the previous scene must not carry over.
  ASSERT_TRUE(f.engine->loadSceneNow("plain"));
  // The engine's open field, not any game map.
  const int side =
      static_cast<int>(2.0f * vt::PathGrid::kDefaultHalfSize / vt::PathGrid::kDefaultCell);
  EXPECT_EQ(paths.grid().width(), side);
  EXPECT_EQ(paths.grid().height(), side);
  // A point near a corner is tested, so the default field must be open close to its edge and not
  // just in the middle.
  EXPECT_TRUE(paths.grid().walkableAt({31.9f, -31.9f}));
}

}  // namespace
