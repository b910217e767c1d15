/*
 * Tests the object tree: path and tag lookup, active flags that combine through parents,
 * reparenting, and world placement derived from local values. Two table-driven suites cover the
 * transforms. One moves a child between parents and expects its world placement to stay; the other
 * reads a world value first, changes something higher up, and compares the result with a freshly
 * built chain. Each test makes its own engine, so no state passes from one to the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Engine.h"

namespace {

// Keeping the world placement means working local values back out through the new parent, so float
// results differ by rounding.
constexpr float kTolerance = 1e-4f;

void expectNear(const vt::Vec3& a, const vt::Vec3& b) {
  EXPECT_NEAR(a.x, b.x, kTolerance);
  EXPECT_NEAR(a.y, b.y, kTolerance);
  EXPECT_NEAR(a.z, b.z, kTolerance);
}

TEST(Hierarchy, FindWalksActiveObjectsOnly) {
  vt::Engine engine;
  vt::GameObject& a = engine.createObject("a");
  vt::GameObject& b = engine.createObject("b", &a);
  vt::GameObject& c = engine.createObject("c", &b);
  EXPECT_EQ(engine.find("a/b/c"), &c);
  EXPECT_EQ(engine.find("/a/b"), &b);
  EXPECT_EQ(engine.find("a/x"), nullptr);
  EXPECT_EQ(engine.find("b"), nullptr) << "paths start at a top-level object";

  b.setActive(false);
  EXPECT_EQ(engine.find("a/b"), nullptr);
  EXPECT_EQ(engine.find("a/b/c"), nullptr) << "an inactive step hides what is below it";
  EXPECT_EQ(a.findChild("b/c"), &c) << "a child lookup sees inactive objects";
  b.setActive(true);
  a.setActive(false);
  EXPECT_EQ(engine.find("a"), nullptr);
}

TEST(Hierarchy, FindWithTagGivesActiveObjectsInCreationOrder) {
  vt::Engine engine;
  vt::GameObject& first = engine.createObject("first");
  vt::GameObject& holder = engine.createObject("holder");
  vt::GameObject& second = engine.createObject("second", &holder);
  vt::GameObject& hidden = engine.createObject("hidden");
  vt::GameObject& third = engine.createObject("third");
  // Tagged in the reverse of creation order, so a list kept in tagging order would fail the check
  // below.
  for (vt::GameObject* o : {&third, &hidden, &second, &first}) o->setTag("cell");
  hidden.setActive(false);
  EXPECT_EQ(engine.findWithTag("cell"), (std::vector<vt::GameObject*>{&first, &second, &third}));
  // second keeps its own flag but drops out, since its parent is now inactive.
  holder.setActive(false);
  EXPECT_EQ(engine.findWithTag("cell"), (std::vector<vt::GameObject*>{&first, &third}));
  EXPECT_EQ(engine.findOneWithTag("cell"), &first);
  EXPECT_TRUE(engine.findWithTag("none").empty());
}

TEST(Hierarchy, ActiveFlagsComposeThroughParents) {
  vt::Engine engine;
  vt::GameObject& a = engine.createObject("a");
  vt::GameObject& b = engine.createObject("b", &a);
  b.setActive(false);
  a.setActive(false);
  a.setActive(true);
  EXPECT_FALSE(b.activeInHierarchy()) << "the child's own flag still holds";
  b.setActive(true);
  EXPECT_TRUE(b.activeInHierarchy());
  vt::GameObject& loose = engine.createObject("loose");
  a.setActive(false);
  loose.setParent(&b);
  EXPECT_FALSE(loose.activeInHierarchy()) << "moving under an inactive parent deactivates";
}

// Placement of the parent a child leaves and of the one it joins. In the translated case the
// child's world position is (3, 4, 0) + (1.5, -2, 0.5) = (4.5, 2, 0.5), so under the new parent at
// (-2, 7, 1) its local position has to become (6.5, -5, -0.5).
struct ReparentCase {
  const char* name;
  vt::Vec3 oldParentPosition;
  float oldParentRotation;
  vt::Vec3 oldParentScale;
  vt::Vec3 newParentPosition;
  float newParentRotation;
  vt::Vec3 newParentScale;
};

class KeepWorldReparenting : public ::testing::TestWithParam<ReparentCase> {};

TEST_P(KeepWorldReparenting, WorldPlacementStays) {
  const ReparentCase& c = GetParam();
  vt::Engine engine;
  vt::GameObject& oldParent = engine.createObject("old");
  oldParent.transform().setLocalPosition(c.oldParentPosition);
  oldParent.transform().setLocalRotation(c.oldParentRotation);
  oldParent.transform().setLocalScale(c.oldParentScale);
  vt::GameObject& newParent = engine.createObject("new");
  newParent.transform().setLocalPosition(c.newParentPosition);
  newParent.transform().setLocalRotation(c.newParentRotation);
  newParent.transform().setLocalScale(c.newParentScale);

  vt::GameObject& child = engine.createObject("child", &oldParent);
  child.transform().setLocalPosition({1.5f, -2.0f, 0.5f});
  child.transform().setLocalRotation(10.0f);
  vt::Vec3 world = child.transform().position();
  float rotation = child.transform().rotation();
  vt::Vec3 scale = child.transform().lossyScale();

  // The second argument is left out here, and world placement is kept; passing false keeps the
  // local values instead.
  child.setParent(&newParent);
  expectNear(child.transform().position(), world);
  EXPECT_NEAR(child.transform().rotation(), rotation, kTolerance);
  expectNear(child.transform().lossyScale(), scale);

  // Without a parent, local and world position are the same, and the child goes to the end of the
  // roots.
  child.setParent(nullptr);
  expectNear(child.transform().position(), world);
  expectNear(child.transform().localPosition(), world);
  EXPECT_EQ(engine.scene().roots().back(), &child);
}

// The scaled case has the child at world (4, -2, 0.5) with scale (2, 2, 1). Under the new parent's
// scale (0.5, 4, 1) that takes local position (8, -0.5, 0.5) and local scale (4, 0.5, 1). The
// names become part of the test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, KeepWorldReparenting,
    ::testing::Values(
        ReparentCase{"translated", {3, 4, 0}, 0, {1, 1, 1}, {-2, 7, 1}, 0, {1, 1, 1}},
        ReparentCase{"rotated", {0, 0, 0}, 90, {1, 1, 1}, {1, 1, 0}, -30, {1, 1, 1}},
        ReparentCase{"scaled", {1, 2, 0}, 0, {2, 2, 1}, {0, 0, 0}, 0, {0.5f, 4, 1}},
        ReparentCase{"everything", {5, -3, 2}, 45, {2, 3, 1}, {-1, 8, -1}, 200, {0.25f, 0.5f, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Hierarchy, ReparentingWithoutKeepingWorldKeepsLocalValues) {
  vt::Engine engine;
  vt::GameObject& parent = engine.createObject("p");
  parent.transform().setLocalPosition({10, 0, 0});
  vt::GameObject& child = engine.createObject("c");
  child.transform().setLocalPosition({1, 1, 0});
  child.setParent(&parent, false);
  expectNear(child.transform().localPosition(), {1, 1, 0});
  expectNear(child.transform().position(), {11, 1, 0});
}

// World values are kept once read; every later change anywhere up the chain must show. Each
// case reads the chain, changes one thing, and compares with a copy of the chain that was
// never read (the same values to the bit).
struct ChainChange {
  const char* name;
  // A plain function pointer, so the lambdas in the table can't capture and get the objects as
  // arguments. leaf is not among them: the changes happen above it.
  void (*change)(vt::GameObject& top, vt::GameObject& middle, vt::GameObject& other);
};

class KeptWorldValues : public ::testing::TestWithParam<ChainChange> {};

TEST_P(KeptWorldValues, FollowEveryChangeUpTheChain) {
  vt::Engine engine;
  vt::GameObject& top = engine.createObject("top");
  vt::GameObject& middle = engine.createObject("middle", &top);
  vt::GameObject& leaf = engine.createObject("leaf", &middle);
  vt::GameObject& other = engine.createObject("other");
  top.transform().setLocalPosition({2, -1, 0.5f});
  top.transform().setLocalRotation(30);
  middle.transform().setLocalPosition({1, 2, 0});
  middle.transform().setLocalScale({2, 0.5f, 1});
  leaf.transform().setLocalPosition({0.5f, 0.25f, 1});
  leaf.transform().setLocalRotation(-15);
  other.transform().setLocalPosition({-4, 3, 0});
  other.transform().setLocalRotation(90);
  // The result is dropped on purpose: the read makes leaf keep world values that the change must
  // then outdate.
  leaf.transform().position();  // kept from here on
  GetParam().change(top, middle, other);

  // The same chain, built fresh from the local values as they are now.
  std::vector<const vt::Transform*> chain;
  // Walked after the change, from leaf upwards, so a new parent is included.
  for (const vt::Transform* t = &leaf.transform(); t; t = t->parent()) chain.push_back(t);
  vt::GameObject* copy = nullptr;
  // Builds from the top down, as a parent must exist before its child. A chain of three is visited
  // as 2, 1, 0; testing before the decrement ends the loop without a wrapped index reaching the
  // body. copy starts null, which makes the first object a root, and ends as the twin of leaf.
  for (size_t i = chain.size(); i-- > 0;) {
    copy = &engine.createObject("copy", copy);
    copy->transform().setLocalPosition(chain[i]->localPosition());
    copy->transform().setLocalRotation(chain[i]->localRotation());
    copy->transform().setLocalScale(chain[i]->localScale());
  }
  const vt::Transform& kept = leaf.transform();
  const vt::Transform& fresh = copy->transform();
  // Exact equality, not kTolerance: the same local values go through the same arithmetic on both
  // sides, so a difference points to a stale kept value.
  EXPECT_EQ(kept.position().x, fresh.position().x);
  EXPECT_EQ(kept.position().y, fresh.position().y);
  EXPECT_EQ(kept.position().z, fresh.position().z);
  EXPECT_EQ(kept.rotation(), fresh.rotation());
  EXPECT_EQ(kept.lossyScale().x, fresh.lossyScale().x);
  EXPECT_EQ(kept.transformPoint({1, 1, 0}).y, fresh.transformPoint({1, 1, 0}).y);
}

INSTANTIATE_TEST_SUITE_P(
    Table, KeptWorldValues,
    ::testing::Values(ChainChange{"topMoved",
                                  [](vt::GameObject& top, vt::GameObject&, vt::GameObject&) {
                                    top.transform().setLocalPosition({-3, 5, 0});
                                  }},
                      ChainChange{"topTurned",
                                  [](vt::GameObject& top, vt::GameObject&, vt::GameObject&) {
                                    top.transform().setRotation(75);
                                  }},
                      ChainChange{"middleScaled",
                                  [](vt::GameObject&, vt::GameObject& middle, vt::GameObject&) {
                                    middle.transform().setLocalScale({3, 3, 1});
                                  }},
                      ChainChange{"middlePlacedInTheWorld",
                                  [](vt::GameObject&, vt::GameObject& middle, vt::GameObject&) {
                                    // Sets a world position, so middle's local position is worked
                                    // out from top's placement.
                                    middle.transform().setPosition({7, 7, 0});
                                  }},
                      ChainChange{"middleMovedUnderAnother",
                                  [](vt::GameObject&, vt::GameObject& middle,
                                     vt::GameObject& other) { middle.setParent(&other, false); }},
                      ChainChange{"topMovedUnderAnother",
                                  [](vt::GameObject& top, vt::GameObject&, vt::GameObject& other) {
                                    // Keeps top's world placement at first; moving other
                                    // afterwards must then reach leaf through a link that is only
                                    // just made.
                                    top.setParent(&other);
                                    other.transform().setLocalPosition({1, 1, 0});
                                  }},
                      ChainChange{"readBetweenChanges",
                                  [](vt::GameObject& top, vt::GameObject& middle, vt::GameObject&) {
                                    // Refreshes middle but not leaf between two changes to top, so
                                    // leaf must still notice that its own values are out of date.
                                    middle.transform().position();
                                    top.transform().setLocalScale({0.5f, 2, 1});
                                    middle.transform().position();
                                    top.transform().setLocalRotation(-60);
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Hierarchy, CyclesAreRefused) {
  vt::Engine engine;
  vt::GameObject& a = engine.createObject("a");
  vt::GameObject& b = engine.createObject("b", &a);
  // b is already below a, so this would close a loop and a walk up the parents would never end.
  // The call leaves both links as they were.
  a.setParent(&b);
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_EQ(b.parent(), &a);
}

TEST(Hierarchy, GetComponentFindsByTypeAndBase) {
  struct Base : vt::Component {};
  struct Derived : Base {};
  struct Other : vt::Component {};
  vt::Engine engine;
  vt::GameObject& root = engine.createObject("root");
  Other& other = root.addComponent<Other>();
  vt::GameObject& child = engine.createObject("child", &root);
  Derived& derived = child.addComponent<Derived>();
  EXPECT_EQ(root.getComponent<Other>(), &other);
  // Looks at the object itself only; the Derived sits on the child.
  EXPECT_EQ(root.getComponent<Base>(), nullptr);
  EXPECT_EQ(child.getComponent<Base>(), &derived);
  EXPECT_EQ(root.getComponentInChildren<Base>(), &derived);
  EXPECT_EQ(child.getComponentInParent<Other>(), &other);
  child.setActive(false);
  // Inactive children are skipped unless true is passed.
  EXPECT_EQ(root.getComponentInChildren<Base>(), nullptr);
  EXPECT_EQ(root.getComponentInChildren<Base>(true), &derived);
  // Other on root and Derived on the child: the search includes the starting object.
  EXPECT_EQ(root.getComponentsInChildren<vt::Component>(true).size(), 2u);
}

}  // namespace
