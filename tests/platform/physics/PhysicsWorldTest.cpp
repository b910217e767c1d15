#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/physics/FixedJoint2D.h"
#include "platform/physics/PhysicsFixture.h"

namespace {

using Body = PhysicsFixture::Body;
using Log = std::vector<std::string>;

// Destroys (or spawns next to) whatever enters its trigger.
class Reaction : public vt::Component {
 public:
  enum class Kind { DestroyOther, SpawnOnce };
  Reaction(Kind kind, PhysicsFixture& f) : kind_(kind), fixture_(f) {}
  void onTriggerEnter2D(vt::Collider2D& other) override {
    if (kind_ == Kind::DestroyOther) {
      vt::Engine::current().destroy(&other.gameObject());
    } else if (!spawned_) {
      spawned_ = true;
      fixture_.circle("late", {0.0f, 0.0f}, 0.1f, false, Body::Kinematic);
    }
  }

 private:
  Kind kind_;
  PhysicsFixture& fixture_;
  bool spawned_ = false;
};

TEST(PhysicsWorld, PointQueryOrdersByDepthThenCreationAndSkipsDisabled) {
  PhysicsFixture f;
  vt::GameObject& back = f.circle("back", {0.0f, 0.0f}, 1.0f, true);
  vt::GameObject& front = f.circle("front", {0.5f, 0.0f}, 1.0f, false, Body::Dynamic);
  front.transform().setPosition({0.5f, 0.0f, -10.0f});
  f.circle("second", {0.0f, 0.5f}, 1.0f, true);
  f.circle("far", {5.0f, 0.0f}, 1.0f, true);
  f.box("bar", {0.0f, 0.0f}, {4.0f, 0.2f}, true, Body::None, 90.0f);  // vertical after the turn
  vt::GameObject& off = f.circle("off", {0.0f, 0.0f}, 1.0f, true);
  off.getComponent<vt::Collider2D>()->setEnabled(false);

  std::vector<std::string> names;
  for (vt::Collider2D* c : f.world.overlapPointAll({0.0f, 0.1f})) names.push_back(c->name());
  EXPECT_EQ(names, (Log{"front", "back", "second", "bar"}));

  // Placed from the transform as it is now, not as of the last step.
  back.transform().setPosition({3.0f, 0.0f, 0.0f});
  EXPECT_EQ(f.world.overlapPoint({3.5f, 0.0f})->name(), "back");
  EXPECT_EQ(f.world.overlapPoint({1.5f, 1.9f}), nullptr);  // in the bar's bounds only before
  EXPECT_TRUE(f.world.overlapPointAll({0.0f, 1.9f}).size() == 1);  // the bar's far end
}

TEST(PhysicsWorld, DestroyFromACallbackStopsEventsForTheDestroyed) {
  PhysicsFixture f;
  vt::GameObject& zone = f.circle("zone", {0.0f, 0.0f}, 1.0f, true);
  zone.addComponent<Reaction>(Reaction::Kind::DestroyOther, f);
  f.circle("u1", {0.1f, 0.0f}, 0.1f, false, Body::Dynamic);
  f.circle("u2", {-0.1f, 0.0f}, 0.1f, false, Body::Dynamic);
  f.frame();
  f.frame();
  // The zone hears each enter, then at once the exit of the unit it destroyed; the destroyed
  // units hear nothing (they were not told of the enter yet and are gone). Which unit comes
  // first depends on the grid's cell order.
  ASSERT_EQ(f.log.size(), 4u);
  for (size_t i = 0; i < 4; i += 2) {
    std::string unit = f.log[i].substr(7);
    EXPECT_EQ(f.log[i], "1 zone+" + unit);
    EXPECT_EQ(f.log[i + 1], "1 zone-" + unit);
  }
  EXPECT_NE(f.log[0], f.log[2]);
  EXPECT_EQ(f.world.pairCount(), 0u);
  EXPECT_EQ(f.world.colliderCount(), 1u);
}

TEST(PhysicsWorld, ColliderCreatedInACallbackJoinsAtTheNextStep) {
  PhysicsFixture f;
  vt::GameObject& zone = f.circle("zone", {0.0f, 0.0f}, 1.0f, true);
  zone.addComponent<Reaction>(Reaction::Kind::SpawnOnce, f);
  f.circle("unit", {0.1f, 0.0f}, 0.1f, false, Body::Kinematic);
  f.frame();
  f.frame();
  std::sort(f.log.begin(), f.log.end());
  EXPECT_EQ(f.log, (Log{"1 unit+zone", "1 zone+unit", "2 late+zone", "2 unit=zone", "2 zone+late",
                        "2 zone=unit"}));
}

TEST(PhysicsWorld, TriggerFlagChangeRestartsThePair) {
  PhysicsFixture f;
  f.box("wall", {0.0f, 0.0f}, {1.0f, 1.0f}, true);
  vt::GameObject& unit = f.circle("unit", {0.0f, 0.0f}, 0.2f, false, Body::Kinematic);
  f.frame();
  f.engine->scene().roots()[0]->getComponent<vt::Collider2D>()->isTrigger = false;
  unit.getComponent<vt::Rigidbody2D>()->setKinematic(false);
  f.frame();
  EXPECT_EQ(f.log, (Log{"1 wall+unit", "1 unit+wall", "2 wall-unit", "2 unit-wall", "2 wall!unit",
                        "2 unit!wall"}));
}

TEST(PhysicsWorld, SolidsPushOnlyWhatMayMove) {
  struct Case {
    const char* name;
    Body body;
    bool freeze;
    float expectedX;  // the unit's x after one step, starting at 0.6 against a 1 x 1 wall
  };
  const Case cases[] = {
      {"dynamic", Body::Dynamic, false, 0.7f},       // moved in, then pushed out to touch
      {"frozen", Body::Dynamic, true, 0.6f},         // neither moved nor pushed
      {"kinematic", Body::Kinematic, false, 0.58f},  // moved, never pushed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsFixture f;
    f.box("wall", {0.0f, 0.0f}, {1.0f, 1.0f}, false);
    vt::GameObject& unit = f.circle("unit", {0.6f, 0.0f}, 0.2f, false, c.body);
    auto* rb = unit.getComponent<vt::Rigidbody2D>();
    rb->freezePosition(c.freeze);
    rb->velocity = {-1.0f, 0.0f};
    f.frame();
    EXPECT_NEAR(unit.transform().position().x, c.expectedX, 1e-4f);
    if (c.body == Body::Dynamic && !c.freeze) {
      EXPECT_EQ(rb->velocity.x, 0.0f);  // no bounce
    }
  }
}

TEST(PhysicsWorld, TwoDynamicBodiesShareThePush) {
  PhysicsFixture f;
  vt::GameObject& a = f.circle("a", {-0.1f, 0.0f}, 0.2f, false, Body::Dynamic);
  vt::GameObject& b = f.circle("b", {0.1f, 0.0f}, 0.2f, false, Body::Dynamic);
  f.frame();
  EXPECT_NEAR(a.transform().position().x, -0.2f, 1e-5f);
  EXPECT_NEAR(b.transform().position().x, 0.2f, 1e-5f);
  f.frame();
  EXPECT_EQ(f.log, (Log{"1 a!b", "1 b!a"}));  // once per contact, not per step
}

TEST(PhysicsWorld, CollisionCarriesTheOtherSideAndANormalTowardThisSide) {
  struct Catcher : vt::Component {
    vt::Collision2D seen;
    void onCollisionEnter2D(const vt::Collision2D& hit) override { seen = hit; }
  };
  PhysicsFixture f;
  vt::GameObject& wall = f.box("wall", {0.0f, 0.0f}, {1.0f, 1.0f}, false);
  vt::GameObject& unit = f.circle("unit", {0.0f, 0.6f}, 0.2f, false, Body::Dynamic);
  auto& onUnit = unit.addComponent<Catcher>();
  auto& onWall = wall.addComponent<Catcher>();
  f.frame();
  EXPECT_EQ(onUnit.seen.gameObject, &wall);
  EXPECT_EQ(onUnit.seen.rigidbody, nullptr);
  EXPECT_NEAR(onUnit.seen.normal.y, 1.0f, 1e-5f);
  EXPECT_EQ(onWall.seen.gameObject, &unit);
  EXPECT_EQ(onWall.seen.rigidbody, unit.getComponent<vt::Rigidbody2D>());
  EXPECT_NEAR(onWall.seen.normal.y, -1.0f, 1e-5f);
}

TEST(PhysicsWorld, ReparentingUnderABodyMakesAStaticColliderMove) {
  PhysicsFixture f;
  f.circle("zone", {1.0f, 0.0f}, 0.2f, true);
  vt::GameObject& loose = f.circle("loose", {0.0f, 0.0f}, 0.2f, false);
  vt::GameObject& carrier = f.engine->createObject("carrier");
  carrier.addComponent<vt::Rigidbody2D>().velocity = {50.0f, 0.0f};  // 1 unit per step
  f.frame();
  EXPECT_EQ(loose.getComponent<vt::Collider2D>()->attachedRigidbody(), nullptr);
  loose.setParent(&carrier);
  EXPECT_EQ(loose.getComponent<vt::Collider2D>()->attachedRigidbody(),
            carrier.getComponent<vt::Rigidbody2D>());
  f.frame();  // the carrier moves to x 2 and takes the loose collider to x 1
  EXPECT_EQ(f.log, (Log{"2 zone+loose", "2 loose+zone"}));
}

TEST(PhysicsWorld, FixedJointKeepsTheOffsetAndLetsGoWhenTheBodyDies) {
  PhysicsFixture f;
  vt::GameObject& anchor = f.engine->createObject("anchor");
  auto& body = anchor.addComponent<vt::Rigidbody2D>();
  vt::GameObject& stuck = f.engine->createObject("stuck");
  stuck.transform().setPosition({1.0f, 0.0f, 3.0f});
  stuck.addComponent<vt::FixedJoint2D>().connect(body);
  body.velocity = {5.0f, 0.0f};
  body.angularVelocity = 4500.0f;  // 90 degrees per step
  f.frame();
  vt::Vec3 p = stuck.transform().position();
  EXPECT_NEAR(p.x, 0.1f, 1e-4f);  // the anchor moved to x 0.1 and turned a quarter
  EXPECT_NEAR(p.y, 1.0f, 1e-4f);
  EXPECT_EQ(p.z, 3.0f);
  EXPECT_NEAR(stuck.transform().rotation(), 90.0f, 1e-3f);

  f.engine->destroy(&anchor);
  f.frame();
  EXPECT_NEAR(stuck.transform().position().x, 0.1f, 1e-4f);
  EXPECT_EQ(stuck.getComponent<vt::FixedJoint2D>()->connectedBody(), nullptr);
}

TEST(PhysicsWorld, TimeScaleZeroFreezesBodiesAndEvents) {
  PhysicsFixture f;
  f.circle("zone", {0.0f, 0.0f}, 0.3f, true);
  vt::GameObject& probe = f.circle("probe", {-0.75f, 0.0f}, 0.1f, false, Body::Kinematic);
  probe.getComponent<vt::Rigidbody2D>()->velocity = {10.0f, 0.0f};
  f.engine->time().timeScale = 0.0f;
  for (int i = 0; i < 30; ++i) f.frame();
  EXPECT_EQ(probe.transform().position().x, -0.75f);
  EXPECT_EQ(f.world.stepCount(), 0u);
  EXPECT_TRUE(f.log.empty());
  f.engine->time().timeScale = 1.0f;
  f.frame();
  f.frame();
  EXPECT_EQ(f.log, (Log{"2 zone+probe", "2 probe+zone"}));
}

// Overlapping pairs that may report, counted by testing every pair.
size_t bruteForcePairs(const std::vector<vt::Collider2D*>& colliders) {
  size_t count = 0;
  for (size_t i = 0; i < colliders.size(); ++i) {
    for (size_t j = i + 1; j < colliders.size(); ++j) {
      vt::Rigidbody2D* a = colliders[i]->attachedRigidbody();
      vt::Rigidbody2D* b = colliders[j]->attachedRigidbody();
      if (a == b) continue;  // one body, or both static
      if (vt::ShapeOverlap::overlaps(colliders[i]->worldShape(), colliders[j]->worldShape())) {
        ++count;
      }
    }
  }
  return count;
}

TEST(PhysicsWorld, MovingCollidersMatchABruteForceCountEveryStep) {
  // Random circles and turned boxes of mixed sizes, most of them moving at different speeds
  // (so that shapes keep leaving their margins), some growing: at every step the world must
  // hold exactly the pairs a test of every pair finds.
  PhysicsFixture f;
  vt::Random& random = f.engine->random();
  std::vector<vt::Collider2D*> colliders;
  std::vector<vt::Rigidbody2D*> bodies;
  for (int i = 0; i < 300; ++i) {
    vt::Vec2 at{random.range(-4.0f, 4.0f), random.range(-4.0f, 4.0f)};
    bool big = i % 25 == 0;
    Body body = i % 3 == 0 ? Body::None : Body::Kinematic;
    vt::GameObject& o = i % 2
                            ? f.circle("c", at, big ? 1.3f : random.range(0.05f, 0.3f), true, body)
                            : f.box("b", at, {random.range(0.1f, 0.6f), 0.2f}, true, body,
                                    random.range(0.0f, 180.0f));
    colliders.push_back(o.getComponent<vt::Collider2D>());
    if (auto* rb = o.getComponent<vt::Rigidbody2D>()) {
      rb->velocity = {random.range(-3.0f, 3.0f), random.range(-3.0f, 3.0f)};
      rb->angularVelocity = random.range(-90.0f, 90.0f);
      bodies.push_back(rb);
    }
  }
  size_t most = 0;
  for (int step = 0; step < 40; ++step) {
    if (step == 20) {
      for (size_t i = 1; i < colliders.size(); i += 10) {
        if (auto* c = dynamic_cast<vt::CircleCollider2D*>(colliders[i])) c->radius *= 3.0f;
      }
    }
    f.frame();
    size_t expected = bruteForcePairs(colliders);
    ASSERT_EQ(f.world.pairCount(), expected) << "step " << step;
    most = std::max(most, expected);
  }
  EXPECT_GT(most, 100u);
}

// Keeps the names of the colliders its object touches, from the enters and exits it hears.
class Touches : public vt::Component {
 public:
  void onTriggerEnter2D(vt::Collider2D& other) override { names.insert(other.name()); }
  void onTriggerExit2D(vt::Collider2D& other) override { names.erase(other.name()); }
  std::set<std::string> names;
};

// Destroys what it meets whose name ends in 5, inside the callback.
class Biter : public vt::Component {
 public:
  void onTriggerEnter2D(vt::Collider2D& other) override {
    if (other.name().back() == '5') vt::Engine::current().destroy(&other.gameObject());
  }
};

TEST(PhysicsWorld, RemovalsEndExactlyThePairsOfTheRemovedColliders) {
  // Moving colliders destroyed, switched off and on, and new ones made in their slots, between
  // steps and while callbacks run: what every object heard must be what it touches.
  PhysicsFixture f;
  vt::Random& random = f.engine->random();
  int made = 0;
  auto make = [&] {
    vt::Vec2 at{random.range(-3.0f, 3.0f), random.range(-3.0f, 3.0f)};
    vt::GameObject& o = f.engine->createObject("o" + std::to_string(made++));
    o.transform().setPosition({at.x, at.y, 0.0f});
    if (made % 3 != 0) {
      auto& body = o.addComponent<vt::Rigidbody2D>();
      body.setKinematic(true);
      body.velocity = {random.range(-2.0f, 2.0f), random.range(-2.0f, 2.0f)};
    }
    o.addComponent<vt::CircleCollider2D>(made % 20 == 0 ? 1.2f : random.range(0.1f, 0.4f))
        .isTrigger = true;
    o.addComponent<Touches>();
    if (made % 7 == 0) o.addComponent<Biter>();
  };
  for (int i = 0; i < 150; ++i) make();
  auto live = [&] {
    std::vector<vt::GameObject*> out;
    for (vt::GameObject* o : f.engine->scene().roots()) {
      if (!o->isDestroyed()) out.push_back(o);
    }
    return out;
  };
  auto check = [&](int step) {
    std::vector<vt::GameObject*> objects = live();
    for (vt::GameObject* a : objects) {
      std::set<std::string> expected;
      vt::Collider2D* ca = a->getComponent<vt::Collider2D>();
      if (ca->enabled()) {
        for (vt::GameObject* b : objects) {
          vt::Collider2D* cb = b->getComponent<vt::Collider2D>();
          if (a == b || !cb->enabled() || ca->attachedRigidbody() == cb->attachedRigidbody()) {
            continue;
          }
          if (vt::ShapeOverlap::overlaps(ca->worldShape(), cb->worldShape())) {
            expected.insert(b->name());
          }
        }
      }
      ASSERT_EQ(a->getComponent<Touches>()->names, expected) << a->name() << " step " << step;
    }
  };
  for (int step = 0; step < 30; ++step) {
    f.frame();
    check(step);
    std::vector<vt::GameObject*> objects = live();
    for (int k = 0; k < 6; ++k) {
      auto pick = static_cast<size_t>(random.range(0, static_cast<int>(objects.size())));
      vt::GameObject* o = objects[pick];
      if (o->isDestroyed()) continue;
      vt::Collider2D* c = o->getComponent<vt::Collider2D>();
      if (k % 3 == 0) {
        f.engine->destroy(o);
      } else {
        c->setEnabled(!c->enabled());
        // Switched off, it hears its own exits.
        if (!c->enabled()) {
          EXPECT_TRUE(o->getComponent<Touches>()->names.empty());
        }
      }
    }
    for (int k = 0; k < 2; ++k) make();
    // The survivors no longer touch what went.
    for (vt::GameObject* o : live()) {
      for (const std::string& name : o->getComponent<Touches>()->names) {
        vt::GameObject* other = f.engine->find(name);
        ASSERT_TRUE(other && other->getComponent<vt::Collider2D>()->enabled()) << name;
      }
    }
  }
}

}  // namespace

namespace {

// The scene gives the grid its map; the engine knows none. Shapes far outside still meet.
TEST(PhysicsWorld, EachSceneStartsOnTheDefaultGridUnlessItSetsOne) {
  PhysicsFixture f;
  vt::PhysicsWorld& world = f.world;
  f.engine->scenes().registerScene("wide", [&world](vt::Scene&) {
    world.setGridBounds({-100.0f, -10.0f}, {100.0f, 10.0f}, 1.0f);
  });
  f.engine->scenes().registerScene("plain", [](vt::Scene&) {});
  ASSERT_TRUE(f.engine->loadSceneNow("wide"));
  EXPECT_EQ(world.gridBounds().max, (vt::Vec2{100.0f, 10.0f}));
  ASSERT_TRUE(f.engine->loadSceneNow("plain"));
  const float half = vt::PhysicsWorld::kDefaultHalfSize;
  EXPECT_EQ(world.gridBounds().min, (vt::Vec2{-half, -half}));
  f.circle("a", {half * 3.0f, 0.0f}, 0.5f, true);
  f.circle("b", {half * 3.0f + 0.6f, 0.0f}, 0.5f, true, PhysicsFixture::Body::Kinematic);
  f.frame();
  EXPECT_EQ(f.log, (std::vector<std::string>{"1 a+b", "1 b+a"}));
}

}  // namespace
