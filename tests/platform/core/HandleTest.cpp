/*
 * Tests how references to engine objects and components behave once their target is destroyed.
 * Destruction has two stages: engine.destroy makes references read as none and hides the target
 * from lookups at once, while the memory and the entry in the object list go when engine.frame
 * ends. The tests therefore check some results right after destroy and others after a frame. A C++
 * reference taken from createObject or addComponent may be used between the two, but not after the
 * frame.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/Engine.h"
#include "platform/core/Recorder.h"

namespace {

// Carries a known value, so a test can show that a destroyed component's memory is still intact.
class Marker : public vt::Component {
 public:
  int value = 7;
};

TEST(Handles, DestroyedObjectReadsAsNoneAtOnceButMemoryLivesToFrameEnd) {
  vt::Engine engine;
  vt::GameObject& o = engine.createObject("o");
  Marker& m = o.addComponent<Marker>();
  vt::Ref<vt::GameObject> objectRef = o;
  vt::Ref<Marker> markerRef = m;
  ASSERT_TRUE(objectRef);
  ASSERT_EQ(markerRef.get(), &m);

  engine.destroy(&o);
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(markerRef);
  EXPECT_TRUE(o.isDestroyed());
  EXPECT_EQ(m.value, 7) << "a pointer held in this call stays valid until the frame ends";
  EXPECT_EQ(engine.find("o"), nullptr);
  EXPECT_TRUE(engine.scene().roots().empty());

  engine.frame(1.0 / 60.0);
  EXPECT_FALSE(objectRef);
  EXPECT_EQ(engine.scene().objects().size(), 0u);

  // The freed slot is reused (the free list is last-in first-out) with a new generation, and
  // the old handle still reads none.
  vt::GameObject& next = engine.createObject("next");
  EXPECT_EQ(next.handleId().index, objectRef.id().index);
  EXPECT_NE(next.handleId().generation, objectRef.id().generation);
  EXPECT_FALSE(objectRef);
  EXPECT_NE(next.instanceId(), 0);
}

TEST(Handles, ComparingWithNoneMeansIsNone) {
  vt::Engine engine;
  vt::GameObject& kept = engine.createObject("kept");
  vt::GameObject& gone = engine.createObject("gone");
  vt::GameObject& alsoGone = engine.createObject("alsoGone");
  // Taken while the targets are alive, so dead and otherDead hold handles to real objects, unlike
  // none, which never had a target.
  vt::Ref<vt::GameObject> live = kept, dead = gone, otherDead = alsoGone, none;
  engine.destroy(&gone);
  engine.destroy(&alsoGone);
  struct Case {
    const char* what;
    // Computed while the table is built, so the table has to come after both destroy calls.
    bool value;
    bool expected;
  };
  const Case cases[] = {
      {"live == nullptr", live == nullptr, false},
      {"live != nullptr", live != nullptr, true},
      {"live == Ref()", live == vt::Ref<vt::GameObject>(), false},
      {"dead == nullptr", dead == nullptr, true},
      {"nullptr == dead", nullptr == dead, true},
      {"dead != nullptr", dead != nullptr, false},
      {"dead == Ref()", dead == vt::Ref<vt::GameObject>(), true},
      {"dead == none", dead == none, true},
      {"dead == otherDead", dead == otherDead, true},
      {"dead == live", dead == live, false},
      {"live == same target", live == vt::Ref<vt::GameObject>(kept), true},
      {"none == nullptr", none == nullptr, true},
      {"!dead", !dead, true},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value, c.expected) << c.what;
}

TEST(Handles, DestroyingAParentTakesItsSubtree) {
  std::vector<std::string> log;  // outlives the engine
  vt::Engine engine;
  vt::GameObject& root = engine.createObject("root");
  vt::GameObject& mid = engine.createObject("mid", &root);
  vt::GameObject& leaf = engine.createObject("leaf", &mid);
  // Only leaf logs, two levels below the destroyed root, so its disable and destroy events show
  // that the whole depth was reached.
  leaf.addComponent<Recorder>(log, "leaf");
  vt::GameObject& sibling = engine.createObject("sibling");
  vt::Ref<vt::GameObject> midRef = mid, leafRef = leaf, siblingRef = sibling;

  engine.destroy(&root);
  EXPECT_FALSE(midRef);
  EXPECT_FALSE(leafRef);
  EXPECT_TRUE(siblingRef);
  EXPECT_EQ(
      log, (std::vector<std::string>{"leaf:awake", "leaf:enable", "leaf:disable", "leaf:destroy"}));
  engine.frame(1.0 / 60.0);
  // Four objects were made and three went with root, which leaves sibling.
  EXPECT_EQ(engine.scene().objects().size(), 1u);
}

TEST(Handles, DestroyingTwiceOrNothingIsHarmless) {
  std::vector<std::string> log;  // outlives the engine
  vt::Engine engine;
  vt::GameObject& o = engine.createObject("o");
  o.addComponent<Recorder>(log, "o");
  engine.destroy(&o);
  // No frame has run in between, so o still refers to live memory here.
  engine.destroy(&o);
  // The cast gives the null a type, since destroy takes both objects and components.
  engine.destroy(static_cast<vt::GameObject*>(nullptr));
  vt::Ref<vt::GameObject> none;
  engine.destroy(none.get());
  EXPECT_EQ(std::count(log.begin(), log.end(), "o:destroy"), 1);
}

TEST(Handles, DestroyingOneComponentLeavesTheObject) {
  vt::Engine engine;
  vt::GameObject& o = engine.createObject("o");
  Marker& m = o.addComponent<Marker>();
  vt::Ref<Marker> ref = m;
  engine.destroy(&m);
  EXPECT_FALSE(ref);
  EXPECT_EQ(o.getComponent<Marker>(), nullptr);
  engine.frame(1.0 / 60.0);
  EXPECT_TRUE(o.components().empty());
  EXPECT_EQ(engine.find("o"), &o);
}

TEST(Handles, InstanceIdsAreUniqueAndNeverReused) {
  vt::Engine engine;
  // Shared by objects and components over three rounds: 3 x 50 x 2 = 300 ids, and insert reports
  // false for a repeat.
  std::set<int> seen;
  for (int round = 0; round < 3; ++round) {
    std::vector<vt::GameObject*> made;
    for (int i = 0; i < 50; ++i) {
      vt::GameObject& o = engine.createObject("o");
      EXPECT_NE(o.instanceId(), 0);
      EXPECT_TRUE(seen.insert(o.instanceId()).second);
      EXPECT_TRUE(seen.insert(o.addComponent<Marker>().instanceId()).second);
      made.push_back(&o);
    }
    for (vt::GameObject* o : made) engine.destroy(o);
    // Frees the destroyed objects, so the next round can reuse their slots but not their ids.
    engine.frame(1.0 / 60.0);
  }
}

}  // namespace

namespace {

TEST(Handles, ChildrenCanBeDestroyedWhileIteratingThem) {
  vt::Engine engine;
  vt::GameObject& parent = engine.createObject("parent");
  for (int i = 0; i < 5; ++i) engine.createObject("c" + std::to_string(i), &parent);
  int visited = 0;
  // Destroying a child takes it out of children() at once, yet the loop must still visit all five,
  // skipping none.
  for (vt::GameObject* child : parent.children()) {
    ++visited;
    if (child->name() != "c2") engine.destroy(child);
  }
  EXPECT_EQ(visited, 5);
  ASSERT_EQ(parent.children().size(), 1u);
  EXPECT_EQ(parent.child(0).name(), "c2");
  EXPECT_EQ(parent.findChild("c1"), nullptr);
  engine.frame(1.0 / 60.0);
  // The parent and c2.
  EXPECT_EQ(engine.scene().objects().size(), 2u);
  EXPECT_EQ(parent.children().size(), 1u);
}

}  // namespace
