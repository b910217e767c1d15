/*
 * Plays short physics scenes step by step and compares the callbacks they log, in exact order,
 * with a written list. Each row of kCases gives a scene builder, actions keyed by step number, a
 * step count and the expected log. The test builds a fresh fixture per row and runs an action just
 * before the frame of its step. Exits that such an action delivers at once therefore carry the
 * previous step's number, while changes noticed during a step carry its own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>

#include "platform/physics/PhysicsFixture.h"

namespace {

using Body = PhysicsFixture::Body;
using Log = std::vector<std::string>;

struct EventCase {
  const char* name;
  std::function<void(PhysicsFixture&)> build;
  // Actions run before the frame of the given step number (1-based).
  std::map<int, std::function<void(PhysicsFixture&)>> before;
  // The loop ends here, so an action keyed above this number never runs.
  int steps;
  Log expected;
};

// A top-level object by name, inactive ones included.
vt::GameObject& object(PhysicsFixture& f, const char* name) {
  // Only roots are searched, so a child collider's object cannot be reached this way. An unknown
  // name throws, which fails the test.
  for (vt::GameObject* o : f.engine->scene().roots()) {
    if (o->name() == name) return *o;
  }
  throw std::runtime_error(name);
}

// A kinematic "probe" moving right at 10 units/s (0.2 per step) toward a static trigger.
void movingProbe(PhysicsFixture& f) {
  // The radii reach 0.4 together. Step 1 leaves the probe at x -0.55, still apart, and step 2
  // brings it to -0.35, the first overlap.
  f.circle("zone", {0.0f, 0.0f}, 0.3f, true);
  vt::GameObject& probe = f.circle("probe", {-0.75f, 0.0f}, 0.1f, false, Body::Kinematic);
  probe.getComponent<vt::Rigidbody2D>()->velocity = {10.0f, 0.0f};
}

// Two overlapping circles: a static trigger and a dynamic body.
void resting(PhysicsFixture& f) {
  // The centres are 0.3 apart and the radii sum to 0.7, so the pair enters in step 1. A trigger
  // does not push the body out, so the overlap lasts until an action ends it.
  f.circle("zone", {0.0f, 0.0f}, 0.5f, true);
  f.circle("unit", {0.3f, 0.0f}, 0.2f, false, Body::Dynamic);
}

const EventCase kCases[] = {
    {"OverlapAcrossSeveralSteps",
     movingProbe,
     {},
     7,
     // probe x after step n: -0.75 + 0.2n; overlaps while |x| < 0.4: steps 2..4 (x -0.35..0.05..)
     {"2 zone+probe", "2 probe+zone", "3 zone=probe", "3 probe=zone", "4 zone=probe",
      "4 probe=zone", "5 zone=probe", "5 probe=zone", "6 zone-probe", "6 probe-zone"}},
    {"DeactivateMidOverlapTellsOnlyTheSurvivor",
     resting,
     {{3, [](PhysicsFixture& f) { object(f, "unit").setActive(false); }}},
     4,
     {"1 zone+unit", "1 unit+zone", "2 zone=unit", "2 unit=zone", "2 zone-unit"}},
    {"ReactivateEntersAgain",
     resting,
     {{2, [](PhysicsFixture& f) { object(f, "unit").setActive(false); }},
      {3, [](PhysicsFixture& f) { object(f, "unit").setActive(true); }}},
     3,
     {"1 zone+unit", "1 unit+zone", "1 zone-unit", "3 zone+unit", "3 unit+zone"}},
    {"DestroyMidOverlapTellsOnlyTheSurvivor",
     resting,
     {{2, [](PhysicsFixture& f) { f.engine->destroy(&object(f, "zone")); }}},
     3,
     {"1 zone+unit", "1 unit+zone", "1 unit-zone"}},
    {"DisabledColliderHearsItsOwnExit",
     resting,
     {{2,
       [](PhysicsFixture& f) {
         // Only the collider goes off. The object stays active, so its ContactLog still hears the
         // exit, unlike after setActive(false).
         object(f, "unit").getComponent<vt::Collider2D>()->setEnabled(false);
       }},
      {4,
       [](PhysicsFixture& f) {
         object(f, "unit").getComponent<vt::Collider2D>()->setEnabled(true);
       }}},
     4,
     {"1 zone+unit", "1 unit+zone", "1 zone-unit", "1 unit-zone", "4 zone+unit", "4 unit+zone"}},
    {"ShrinkApartThenRegrow",
     resting,
     {{2,
       [](PhysicsFixture& f) {
         // 0.01 + 0.2 is less than the distance of 0.3. The new radius is noticed while step 2
         // runs, so the exits carry 2 and not 1.
         object(f, "zone").getComponent<vt::CircleCollider2D>()->radius = 0.01f;
       }},
      {3,
       [](PhysicsFixture& f) {
         object(f, "zone").getComponent<vt::CircleCollider2D>()->radius = 0.5f;
       }}},
     3,
     {"1 zone+unit", "1 unit+zone", "2 zone-unit", "2 unit-zone", "3 zone+unit", "3 unit+zone"}},
    {"KinematicAgainstStaticTrigger",
     [](PhysicsFixture& f) {
       f.circle("zone", {0.0f, 0.0f}, 0.5f, true);
       // A body on one side is enough to pair, even a kinematic one between two triggers.
       f.circle("unit", {0.1f, 0.0f}, 0.2f, true, Body::Kinematic);
     },
     {},
     2,
     {"1 zone+unit", "1 unit+zone", "2 zone=unit", "2 unit=zone"}},
    {"TwoStaticTriggersNeverPair",
     [](PhysicsFixture& f) {
       f.circle("a", {0.0f, 0.0f}, 0.5f, true);
       f.circle("b", {0.1f, 0.0f}, 0.5f, true);
     },
     {},
     2,
     {}},
    {"ChildColliderOfABodyMovesWithItAndTellsItsOwnObject",
     [](PhysicsFixture& f) {
       f.circle("zone", {1.0f, 0.0f}, 0.2f, true);
       vt::GameObject& cell = f.engine->createObject("cell");
       cell.addComponent<vt::Rigidbody2D>().velocity = {10.0f, 0.0f};
       // The expected log has no line for "cell": the body's object is not told of contacts of its
       // child's collider.
       cell.addComponent<ContactLog>(f.log);
       f.circle("radar", {0.0f, 0.0f}, 0.5f, true, Body::None, &cell);
     },
     {},
     2,
     // After step 1 the radar is at x 0.2 (reach 0.7 < 0.8); after step 2 at 0.4.
     {"2 zone+radar", "2 radar+zone"}},
    {"CollidersOfOneBodyNeverPair",
     [](PhysicsFixture& f) {
       vt::GameObject& cell = f.circle("cell", {0.0f, 0.0f}, 0.3f, false, Body::Dynamic);
       f.circle("radar", {0.0f, 0.0f}, 0.5f, true, Body::None, &cell);
     },
     {},
     2,
     {}},
    {"SolidContactEntersOnceAndIsPushedOut",
     [](PhysicsFixture& f) {
       f.box("wall", {0.0f, 0.0f}, {1.0f, 1.0f}, false);
       // The wall ends at x 0.5 and the circle begins at 0.4, so it is pushed out by 0.1. The
       // later steps log neither a second enter nor an exit.
       f.circle("unit", {0.6f, 0.0f}, 0.2f, false, Body::Dynamic);
     },
     {},
     3,
     {"1 wall!unit", "1 unit!wall"}},
    {"KinematicSolidAgainstStaticSolidIsSilent",
     [](PhysicsFixture& f) {
       f.box("wall", {0.0f, 0.0f}, {1.0f, 1.0f}, false);
       f.circle("unit", {0.6f, 0.0f}, 0.2f, false, Body::Kinematic);
     },
     {},
     2,
     {}},
    {"RotatedBoxUsesItsOrientation",
     [](PhysicsFixture& f) {
       // A 2 x 0.2 bar turned 45 degrees; (0.6, 0.6) lies on its long axis, (0.6, -0.6) does
       // not although it is inside the bar's axis-aligned bounds.
       f.box("bar", {0.0f, 0.0f}, {2.0f, 0.2f}, true, Body::None, 45.0f);
       f.circle("on", {0.6f, 0.6f}, 0.05f, false, Body::Kinematic);
       // Both circles lie about 0.85 from the centre. The first is along the bar, within its half
       // length of 1; this one is across it, beyond half width 0.1 plus radius 0.05.
       f.circle("off", {0.6f, -0.6f}, 0.05f, false, Body::Kinematic);
     },
     {},
     1,
     {"1 bar+on", "1 on+bar"}},
};

class TriggerEvents : public testing::TestWithParam<EventCase> {};

TEST_P(TriggerEvents, Sequence) {
  const EventCase& c = GetParam();
  PhysicsFixture f;
  c.build(f);
  for (int step = 1; step <= c.steps; ++step) {
    auto action = c.before.find(step);
    if (action != c.before.end()) action->second(f);
    f.frame();
  }
  EXPECT_EQ(f.log, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Physics, TriggerEvents, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
