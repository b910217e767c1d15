/*
 * Checks how scenes are registered, loaded and replaced, and which objects outlive a load. The
 * fixture registers three scenes whose builders each create one root object with a Recorder, so
 * the shared log shows the order in which old and new components are called. loadScene and reload
 * only queue a change, which frame() carries out at its end, while loadSceneNow acts at once.
 * Tests hold a vt::Ref where an object may die, because it turns false then instead of dangling.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Recorder.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Fixture {
  std::vector<std::string> log;  // outlives the engine, whose teardown still logs
  int builds = 0;
  vt::Engine engine;

  Fixture() {
    for (const char* name : {"Face", "Stage0", "Stage1"}) {
      // The builder captures the fixture's address, so a Fixture must stay where it was
      // constructed. It runs again on every load of its scene, which is what builds counts.
      engine.scenes().registerScene(name, [this, name](vt::Scene& scene) {
        ++builds;
        EXPECT_EQ(scene.name(), name);
        vt::GameObject& o = engine.createObject(std::string("root-") + name);
        o.addComponent<Recorder>(log, name);
      });
    }
  }
};

TEST(Scenes, BuildIndexesFollowRegistration) {
  Fixture f;
  EXPECT_EQ(f.engine.scenes().indexOf("Face"), 0);
  EXPECT_EQ(f.engine.scenes().indexOf("Stage1"), 2);
  EXPECT_EQ(f.engine.scenes().nameAt(1), "Stage0");
  // An unknown name gives -1 and an index past the end gives an empty name, so neither lookup
  // needs a check beforehand.
  EXPECT_EQ(f.engine.scenes().indexOf("Nope"), -1);
  EXPECT_EQ(f.engine.scenes().nameAt(9), "");
}

TEST(Scenes, LoadTakesEffectAtTheEndOfTheFrame) {
  Fixture f;
  ASSERT_TRUE(f.engine.loadSceneNow("Face"));
  EXPECT_EQ(f.engine.scenes().activeName(), "Face");
  EXPECT_EQ(f.engine.scenes().activeIndex(), 0);
  vt::Ref<vt::GameObject> faceRoot = f.engine.find("root-Face");
  ASSERT_TRUE(faceRoot);

  ASSERT_TRUE(f.engine.scenes().loadScene("Stage1"));
  EXPECT_EQ(f.engine.scenes().activeName(), "Face") << "nothing changes before the frame ends";
  EXPECT_TRUE(faceRoot);
  // Drops the awake and enable entries that loadSceneNow already logged for Face, leaving only
  // what this frame does. Stage1 wakes at the end of the frame, so its start waits for the next
  // one.
  f.log.clear();
  f.engine.frame(kFrame);
  EXPECT_FALSE(faceRoot);
  EXPECT_EQ(f.engine.scenes().activeName(), "Stage1");
  EXPECT_EQ(f.engine.scenes().activeIndex(), 2);
  EXPECT_NE(f.engine.find("root-Stage1"), nullptr);
  // The old scene's components end before the new ones wake.
  std::vector<std::string> expected{"Face:start",   "Face:update",  "Face:disable",
                                    "Face:destroy", "Stage1:awake", "Stage1:enable"};
  EXPECT_EQ(f.log, expected);
}

TEST(Scenes, ReloadByIndexBuildsAFreshCopy) {
  Fixture f;
  f.engine.loadSceneNow("Stage0");
  vt::Ref<vt::GameObject> first = f.engine.find("root-Stage0");
  ASSERT_TRUE(f.engine.scenes().reload());
  f.engine.frame(kFrame);
  EXPECT_FALSE(first);
  EXPECT_NE(f.engine.find("root-Stage0"), nullptr);
  // One build came from loadSceneNow and one from the reload, so the root found above is a new
  // object under the old name.
  EXPECT_EQ(f.builds, 2);
  ASSERT_TRUE(f.engine.scenes().loadScene(0));
  f.engine.frame(kFrame);
  EXPECT_EQ(f.engine.scenes().activeName(), "Face");
}

// A refused load returns false and queues nothing, so the next frame leaves the active scene in
// place.
TEST(Scenes, UnknownScenesAreRefused) {
  Fixture f;
  f.engine.loadSceneNow("Face");
  EXPECT_FALSE(f.engine.scenes().loadScene("Nope"));
  EXPECT_FALSE(f.engine.scenes().loadScene(42));
  EXPECT_FALSE(f.engine.loadSceneNow("Nope"));
  f.engine.frame(kFrame);
  EXPECT_EQ(f.engine.scenes().activeName(), "Face");
}

TEST(Scenes, PersistentObjectsSurviveLoads) {
  Fixture f;
  f.engine.loadSceneNow("Face");
  vt::GameObject& bag = f.engine.createObject("CloudBag");
  vt::GameObject& inside = f.engine.createObject("inside", &bag);
  inside.setTag("bag");
  f.engine.dontDestroyOnLoad(inside);  // moves its top-level object
  EXPECT_TRUE(bag.persistent());
  vt::Ref<vt::GameObject> bagRef = bag, insideRef = inside;

  f.engine.scenes().loadScene("Stage1");
  f.engine.frame(kFrame);
  f.engine.scenes().loadScene("Stage0");
  f.engine.frame(kFrame);
  EXPECT_TRUE(bagRef);
  EXPECT_TRUE(insideRef);
  EXPECT_EQ(f.engine.find("CloudBag/inside"), &inside);
  // Exactly one match shows that two loads neither lost nor duplicated the object.
  EXPECT_EQ(f.engine.findWithTag("bag").size(), 1u);
  f.engine.destroy(&bag);
  // The object list is checked after a frame because destroyed objects leave it at the end of the
  // frame. Destroying bag takes its child along, so the list ends up empty.
  f.engine.frame(kFrame);
  EXPECT_EQ(f.engine.persistentScene().objects().size(), 0u);
}

TEST(Scenes, AnObjectReparentedUnderAPersistentOneLivesOnWithIt) {
  Fixture f;
  f.engine.loadSceneNow("Face");
  vt::GameObject& bag = f.engine.createObject("CloudBag");
  f.engine.dontDestroyOnLoad(bag);
  vt::GameObject& item = f.engine.createObject("item");
  item.addComponent<Recorder>(f.log, "item");
  f.engine.createObject("inner", &item).addComponent<Recorder>(f.log, "inner");
  f.engine.createObject("later");  // created after, stays behind
  // Taking a parent from another scene moves the whole subtree there, so inner changes scene along
  // with item.
  item.setParent(&bag);
  EXPECT_EQ(&item.scene(), &f.engine.persistentScene());
  EXPECT_EQ(&item.child(0).scene(), &f.engine.persistentScene());
  // The persistent root keeps creation order.
  const auto& owned = f.engine.persistentScene().objects();
  for (size_t i = 1; i < owned.size(); ++i) {
    EXPECT_LT(owned[i - 1]->instanceId(), owned[i]->instanceId());
  }

  f.engine.scenes().loadScene("Stage1");
  f.engine.frame(kFrame);
  f.log.clear();
  f.engine.frame(kFrame);
  // Stage1 was built at the end of the previous frame, so it starts only now, while item and inner
  // started earlier and just update. Persistent objects update before those of the active scene.
  EXPECT_EQ(f.log, (std::vector<std::string>{"Stage1:start", "item:update", "inner:update",
                                             "Stage1:update"}));
  EXPECT_EQ(f.engine.find("CloudBag/item/inner"), &item.child(0));
  EXPECT_EQ(f.engine.find("later"), nullptr);

  // It dies with its new root, with its callbacks.
  f.log.clear();
  f.engine.destroy(&bag);
  // The callbacks run inside destroy() itself, parent before child, without waiting for the frame
  // to end.
  EXPECT_EQ(f.log, (std::vector<std::string>{"item:disable", "item:destroy", "inner:disable",
                                             "inner:destroy"}));
  f.engine.frame(kFrame);
  EXPECT_EQ(f.engine.persistentScene().objects().size(), 0u);
}

TEST(Scenes, APersistentObjectReparentedIntoTheSceneGoesWithIt) {
  Fixture f;
  f.engine.loadSceneNow("Face");
  vt::GameObject& keeper = f.engine.createObject("keeper");
  f.engine.dontDestroyOnLoad(keeper);
  vt::GameObject& wanderer = f.engine.createObject("wanderer", &keeper);
  wanderer.addComponent<Recorder>(f.log, "wanderer");
  wanderer.setParent(f.engine.find("root-Face"));
  EXPECT_EQ(&wanderer.scene(), &f.engine.scene());
  f.log.clear();
  f.engine.scenes().loadScene("Stage0");
  f.engine.frame(kFrame);
  // The log also holds entries from the scene change, so this looks for the one line instead of
  // comparing the whole log.
  EXPECT_NE(std::find(f.log.begin(), f.log.end(), "wanderer:destroy"), f.log.end());
  // Only keeper is left, as wanderer moved to the Face scene with its new parent and died with it.
  EXPECT_EQ(f.engine.persistentScene().liveObjectCount(), 1u);
  EXPECT_TRUE(keeper.children().empty());
}

TEST(Scenes, TemplatesAreFoundByResourcePath) {
  Fixture f;
  // The builder receives a root that already exists and only fills it in. It captures nothing and
  // reaches the engine through Engine::current().
  f.engine.resources().addTemplate("prefabs/unit", {"unit", [](vt::GameObject& root) {
                                                      root.setTag("unit");
                                                      vt::Engine::current().createObject("part",
                                                                                         &root);
                                                    }});
  vt::GameObject& parent = f.engine.createObject("parent");
  vt::GameObject* made = f.engine.instantiate("prefabs/unit", &parent);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->parent(), &parent);
  EXPECT_EQ(made->tag(), "unit");
  EXPECT_NE(made->findChild("part"), nullptr);
  EXPECT_EQ(f.engine.instantiate("prefabs/missing"), nullptr);
  EXPECT_EQ(f.engine.resources().paths<vt::Template>(), std::vector<std::string>{"prefabs/unit"});
}

}  // namespace
