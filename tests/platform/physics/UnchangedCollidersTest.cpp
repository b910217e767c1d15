#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace {

// Pairs of colliders that did not change keep their outcome without a new test; these cases
// change one input at a time without moving any transform, and expect the same callbacks as
// a full test would give.
TEST(UnchangedColliders, AChangeOfShapeFlagOrBodyIsSeenWithoutAMove) {
  struct Case {
    const char* what;
    void (*change)(vt::GameObject& a);
    std::vector<std::string> expected;  // callbacks of the step after the change
  };
  const Case cases[] = {
      {"radius shrinks apart",
       [](vt::GameObject& a) { a.getComponent<vt::CircleCollider2D>()->radius = 0.1f; },
       {"3 a-b", "3 b-a"}},
      {"offset moves it away",
       [](vt::GameObject& a) {
         a.getComponent<vt::CircleCollider2D>()->offset = {5.0f, 0.0f};
       },
       {"3 a-b", "3 b-a"}},
      {"both turn solid (nothing dynamic: no contact)",
       [](vt::GameObject& a) {
         a.getComponent<vt::CircleCollider2D>()->isTrigger = false;
         vt::Engine::current().find("b")->getComponent<vt::CircleCollider2D>()->isTrigger = false;
       },
       {"3 a-b", "3 b-a"}},
      {"a body of its own joins the same body as the other",
       [](vt::GameObject& a) { a.setParent(vt::Engine::current().find("b")); },
       {"3 a-b", "3 b-a"}},
      {"put under a holder that moves away",
       [](vt::GameObject& a) {
         vt::GameObject& holder = vt::Engine::current().createObject("holder");
         a.setParent(&holder);
         holder.transform().setPosition({5.0f, 0.0f, 0.0f});
       },
       {"3 a-b", "3 b-a"}},
      {"both solid, the other's body made dynamic through its field",
       [](vt::GameObject& a) {
         a.getComponent<vt::CircleCollider2D>()->isTrigger = false;
         vt::GameObject& b = *vt::Engine::current().find("b");
         b.getComponent<vt::CircleCollider2D>()->isTrigger = false;
         b.getComponent<vt::Rigidbody2D>()->bodyType = vt::Rigidbody2D::BodyType::Dynamic;
       },
       {"3 a-b", "3 b-a", "3 a!b", "3 b!a"}},
  };
  for (const Case& c : cases) {
    PhysicsFixture f;
    vt::GameObject& a = f.circle("a", {0.0f, 0.0f}, 0.5f, true);
    f.circle("b", {0.6f, 0.0f}, 0.5f, true, PhysicsFixture::Body::Kinematic);
    f.frame();
    f.frame();
    EXPECT_EQ(f.log, (std::vector<std::string>{"1 a+b", "1 b+a", "2 a=b", "2 b=a"})) << c.what;
    f.log.clear();
    c.change(a);
    f.frame();
    EXPECT_EQ(f.log, c.expected) << c.what;
  }
}

TEST(UnchangedColliders, StillPairsKeepStayingAndAMoveOfAnAncestorEndsThem) {
  PhysicsFixture f;
  vt::GameObject& holder = f.engine->createObject("holder");
  f.circle("a", {0.0f, 0.0f}, 0.5f, true, PhysicsFixture::Body::None, &holder);
  f.circle("b", {0.6f, 0.0f}, 0.5f, true, PhysicsFixture::Body::Kinematic);
  for (int i = 0; i < 4; ++i) f.frame();
  EXPECT_EQ(f.log.size(), 8u);
  EXPECT_EQ(f.log.back(), "4 b=a");
  f.log.clear();
  // Only the parent moves: the child's pose must be placed again.
  holder.transform().setLocalPosition({5.0f, 0.0f, 0.0f});
  f.frame();
  EXPECT_EQ(f.log, (std::vector<std::string>{"5 a-b", "5 b-a"}));
}

// Objects whose components do not override onTriggerStay2D stop being asked; one that does
// keeps hearing, also when added later to an object that had gone deaf.
class StayCounter : public vt::Component {
 public:
  void onTriggerStay2D(vt::Collider2D&) override { ++stays; }
  int stays = 0;
};

TEST(UnchangedColliders, StaysReachOnlyThoseWhoListen) {
  PhysicsFixture f;
  vt::GameObject& deaf = f.engine->createObject("deaf");
  deaf.addComponent<vt::CircleCollider2D>(0.5f).isTrigger = true;
  vt::GameObject& b = f.circle("b", {0.6f, 0.0f}, 0.5f, true, PhysicsFixture::Body::Kinematic);
  f.frame();
  f.frame();
  EXPECT_FALSE(deaf.hearsStays());
  EXPECT_TRUE(b.hearsStays());  // its ContactLog listens
  StayCounter& late = deaf.addComponent<StayCounter>();
  EXPECT_TRUE(deaf.hearsStays());
  f.frame();  // starts it
  f.frame();
  EXPECT_GE(late.stays, 1);
  f.engine->destroy(&late);
  EXPECT_FALSE(deaf.hearsStays());
}

// Stays nobody listens for are skipped; a listener added by an earlier callback of the same
// step still hears the stays that come after it in that step.
class AddsListener : public vt::Component {
 public:
  explicit AddsListener(std::vector<std::string>& log) : log_(log) {}
  void onTriggerEnter2D(vt::Collider2D&) override {
    vt::Engine::current().find("deaf2")->addComponent<ContactLog>(log_);
  }

 private:
  std::vector<std::string>& log_;
};

TEST(UnchangedColliders, AListenerAddedDuringAStepHearsTheLaterStaysOfThatStep) {
  PhysicsFixture f;
  vt::GameObject& adder = f.engine->createObject("adder");
  adder.transform().setPosition({10.0f, 0.0f, 0.0f});
  adder.addComponent<vt::Rigidbody2D>().setKinematic(true);
  adder.addComponent<vt::CircleCollider2D>(0.5f).isTrigger = true;
  adder.addComponent<AddsListener>(f.log);
  vt::GameObject& x = f.engine->createObject("x");
  x.transform().setPosition({20.0f, 0.0f, 0.0f});
  x.addComponent<vt::CircleCollider2D>(0.5f).isTrigger = true;
  vt::GameObject& deaf1 = f.engine->createObject("deaf1");
  deaf1.addComponent<vt::Rigidbody2D>().setKinematic(true);
  deaf1.addComponent<vt::CircleCollider2D>(0.5f).isTrigger = true;
  vt::GameObject& deaf2 = f.engine->createObject("deaf2");
  deaf2.transform().setPosition({0.6f, 0.0f, 0.0f});
  deaf2.addComponent<vt::CircleCollider2D>(0.5f).isTrigger = true;
  for (int i = 0; i < 3; ++i) f.frame();
  EXPECT_FALSE(deaf1.hearsStays());
  EXPECT_FALSE(deaf2.hearsStays());
  x.transform().setPosition({10.2f, 0.0f, 0.0f});
  f.frame();
  f.frame();
  EXPECT_EQ(f.log, (std::vector<std::string>{"4 deaf2=deaf1", "5 deaf2=deaf1"}));
}


// A listener that mutes its stays for a while: while muted nothing reaches it; resumed inside a
// step (the object it waited on destroyed by an earlier callback), it hears the stays after
// that point of the step in pair order, and every stay from the next step on.
class Mutable : public vt::Component {
 public:
  explicit Mutable(std::vector<std::string>& log) : log_(log) {}
  void onTriggerStay2D(vt::Collider2D& other) override {
    log_.push_back(std::to_string(vt::Engine::current().service<vt::PhysicsWorld>().stepCount()) +
                   " " + name() + "=" + other.name());
  }
  void mute(bool muted) { muteStays(muted); }
  void muteWhile(vt::GameObject& busy) { muteStaysWhile(busy); }

 private:
  std::vector<std::string>& log_;
};

// Destroys the object named "busy" at its first stay.
class Ender : public vt::Component {
 public:
  void onTriggerStay2D(vt::Collider2D&) override {
    vt::Engine::current().destroy(vt::Engine::current().find("busy"));
  }
};

TEST(UnchangedColliders, MutedStaysResumeInTheirPlaces) {
  struct Case {
    const char* name;
    bool byDestroy;  // resumed by the destroy of "busy" inside the step, else by hand before it
    std::vector<std::string> log;
  };
  const std::vector<Case> cases = {
      {"destroyed by a's stay", true, {"3 zone=b", "4 zone=a", "4 zone=b"}},
      {"resumed between steps", false, {"3 zone=a", "3 zone=b", "4 zone=a", "4 zone=b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> log;
    PhysicsFixture f;
    vt::GameObject& zone = f.engine->createObject("zone");
    zone.addComponent<vt::CircleCollider2D>(0.5f).isTrigger = true;
    Mutable& listener = zone.addComponent<Mutable>(log);
    vt::GameObject& a = f.engine->createObject("a");
    a.transform().setPosition({0.3f, 0.0f, 0.0f});
    a.addComponent<vt::Rigidbody2D>().setKinematic(true);
    a.addComponent<vt::CircleCollider2D>(0.1f).isTrigger = true;
    vt::GameObject& b = f.engine->createObject("b");
    b.transform().setPosition({-0.3f, 0.0f, 0.0f});
    b.addComponent<vt::Rigidbody2D>().setKinematic(true);
    b.addComponent<vt::CircleCollider2D>(0.1f).isTrigger = true;
    vt::GameObject& busy = f.engine->createObject("busy");
    listener.muteWhile(busy);
    EXPECT_FALSE(listener.listensForStays());
    f.frame();  // enters
    f.frame();  // stays, muted
    EXPECT_TRUE(log.empty());
    if (c.byDestroy) {
      a.addComponent<Ender>();
    } else {
      f.engine->destroy(&busy);
      EXPECT_TRUE(listener.listensForStays());
    }
    f.frame();
    f.frame();
    EXPECT_EQ(log, c.log);
    // Muted by hand: silent again, the other listeners unaffected.
    listener.mute(true);
    log.clear();
    f.frame();
    EXPECT_TRUE(log.empty());
    listener.mute(false);
    f.frame();
    EXPECT_EQ(log, (std::vector<std::string>{"6 zone=a", "6 zone=b"}));
  }
}

// Only what changed is placed: colliders that stand still, on a body or not, cost nothing per
// step; a moved holder places the colliders below it.
TEST(UnchangedColliders, OnlyChangedCollidersArePlaced) {
  PhysicsFixture f;
  vt::GameObject& holder = f.engine->createObject("holder");
  for (int i = 0; i < 40; ++i) {
    f.circle("cell", {static_cast<float>(i), 0.0f}, 0.4f, true, PhysicsFixture::Body::None,
             i < 10 ? &holder : nullptr);
  }
  f.circle("still", {0.0f, 3.0f}, 0.4f, true, PhysicsFixture::Body::Kinematic);
  vt::GameObject& walker =
      f.circle("walker", {0.0f, -3.0f}, 0.4f, true, PhysicsFixture::Body::Kinematic);
  walker.getComponent<vt::Rigidbody2D>()->velocity = {1.0f, 0.0f};
  f.frame();
  EXPECT_EQ(f.world.placedCount(), 42u);
  f.frame();
  EXPECT_EQ(f.world.placedCount(), 1u);
  holder.transform().setPosition({0.0f, 1.0f, 0.0f});
  f.frame();
  EXPECT_EQ(f.world.placedCount(), 11u);
  // Taken from the holder, the cells no longer follow it.
  for (int i = 0; i < 5; ++i) holder.children()[0]->setParent(nullptr);
  f.frame();
  EXPECT_EQ(f.world.placedCount(), 6u);
  holder.transform().setPosition({0.0f, 2.0f, 0.0f});
  f.frame();
  EXPECT_EQ(f.world.placedCount(), 6u);
}

}  // namespace
