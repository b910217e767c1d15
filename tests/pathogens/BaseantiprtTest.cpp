/*
 * Checks the behaviour that pathogens share whatever their type: how a child gets its variation
 * and target organ, what a variation changes in sprite, speed and movement, where bacteria may
 * reproduce, and what recycling resets. Inheritance is random, so those tests draw thousands of
 * children and compare shares. changeSonVarition() passes traits from parent to child, while
 * varitionBehaviorController() puts a variation set by hand into effect. The alive counts and
 * organ lists in mind() are shared state that steers the draws, so they are set before drawing.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "content/battle/BattleSprites.h"
#include "pathogens/Baseantiprt.h"
#include "platform/path/PathAgent.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "support/PathogenFixture.h"

namespace {

class BaseantiprtTest : public PathogenFixture {
 protected:
  // A pathogen object of any type with only the shared part (viruses and cancer cells have no
  // template of their own here).
  vt::GameObject& bare(const std::string& type) {
    vt::GameObject& object = engine.createObject(type, engine.find("antigen"));
    object.setTag("virus");
    object.addComponent<Baseantiprt>(type);
    return object;
  }

  // The share of each variation among `n` children that `parent` gives `child` in turn.
  std::map<std::string, double> children(vt::GameObject& parent, vt::GameObject& child, int n) {
    std::map<std::string, int> counts;
    for (int i = 0; i < n; ++i) {
      base(parent).changeSonVarition(&child);
      ++counts[base(child).varitiontype];
    }
    std::map<std::string, double> shares;
    for (const auto& [variation, count] : counts) shares[variation] = count / double(n);
    return shares;
  }
};

// Compares in both directions. A wanted variation that was never drawn counts as 0, and a drawn
// one that is not listed fails even if its share is tiny, which the tolerance alone would let
// through.
void expectShares(const std::map<std::string, double>& got,
                  const std::map<std::string, double>& want) {
  for (const auto& [variation, share] : want) {
    auto it = got.find(variation);
    EXPECT_NEAR(it == got.end() ? 0.0 : it->second, share, 0.025) << variation;
  }
  for (const auto& [variation, share] : got) {
    EXPECT_TRUE(want.count(variation)) << "unexpected " << variation << " " << share;
  }
}

TEST_F(BaseantiprtTest, BacteriumChildrenKeepTheParentVariationHalfTheTime) {
  build();
  kindling({{-17.519f, -36.001f, -0.02f}, {13.62f, -32.48f, -0.02f}});
  for (const std::string parent : {"common", "dgrst", "aooc"}) {
    SCOPED_TRACE(parent);
    vt::GameObject& mother = spawn("putao", {0.0f, -10.0f, 0.0f});
    vt::GameObject& child = spawn("putao", {0.0f, -10.0f, 0.0f});
    base(mother).varitiontype = parent;
    std::map<std::string, double> want;
    // The parent's variation gets half and each other one an eighth, which adds up to 1 for a list
    // of five: 0.5 + 4 * 0.125.
    for (const std::string& v : base(mother).varitiontypelist_b)
      want[v] = v == parent ? 0.5 : 0.125;
    // At 8000 draws a share of one half has a deviation of about 0.006, so the tolerance of 0.025
    // leaves roughly four deviations.
    expectShares(children(mother, child, 8000), want);
    EXPECT_EQ(base(child).parentvari, parent);
    EXPECT_EQ(base(child).parentanti.get(), &mother);
    EXPECT_EQ(base(child).currentvaritionlist, base(child).varitiontypelist_b);
  }
}

TEST_F(BaseantiprtTest, VirusAndCancerChildrenFollowTheirTypeCountThenTheirParent) {
  build();
  struct Case {
    const char* type;
    int alive;
    const char* parent;
    std::map<std::string, double> want;
  };
  // The first two rows show the threshold: with 9 alive even an "aooc" parent has no "aooc" child,
  // with 10 it has nothing else. The empty parent variation is treated like "aooc" for v_kesa.
  // v_liugan differs by type, keeping "aooc" in 0.8 of the draws.
  const std::vector<Case> cases{
      {"v_kesa", 9, "aooc", {{"common", 0.5}, {"dgrst", 0.5}}},
      {"v_kesa", 10, "aooc", {{"aooc", 1.0}}},
      {"v_kesa", 10, "", {{"aooc", 1.0}}},
      {"v_kesa", 10, "common", {{"common", 0.333}, {"dgrst", 0.333}, {"aooc", 0.334}}},
      {"v_kesa", 10, "dgrst", {{"common", 0.333}, {"dgrst", 0.333}, {"aooc", 0.334}}},
      {"v_liugan", 10, "aooc", {{"common", 0.1}, {"dgrst", 0.1}, {"aooc", 0.8}}},
      {"o_cancer", 9, "aooc", {{"intelligent", 0.5}, {"dgrst", 0.5}}},
      {"o_cancer", 10, "intelligent", {{"intelligent", 0.25}, {"dgrst", 0.25}, {"aooc", 0.5}}},
      {"o_cancer", 10, "aooc", {{"aooc", 1.0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.alive) + " " + c.parent);
    // Set before drawing, because the count belongs to the type and would otherwise carry over
    // from the previous row.
    setAlive(utils::antigenindex(c.type), c.alive);
    vt::GameObject& parent = bare(c.type);
    vt::GameObject& child = bare(c.type);
    base(parent).varitiontype = c.parent;
    expectShares(children(parent, child, 8000), c.want);
  }
}

TEST_F(BaseantiprtTest, AoocTargetsAreDrawnOrInheritedByKind) {
  build();
  // Ten alive is the count from which these kinds can have "aooc" children; below it no target
  // would be inherited.
  setAlive(9, 10);
  setAlive(0, 10);
  // A cancer child of an "aooc" parent shares the parent's target organ.
  vt::GameObject& tumour = bare("o_cancer");
  base(tumour).varitiontype = "aooc";
  base(tumour).aooctype = "heartcell";
  base(tumour).aooclist = mind().heartcelllist;
  vt::GameObject& cancer = bare("o_cancer");
  // One draw is enough here, since a cancer cell with an "aooc" parent and ten alive becomes
  // "aooc" each time.
  base(tumour).changeSonVarition(&cancer);
  EXPECT_EQ(base(cancer).varitiontype, "aooc");
  EXPECT_EQ(base(cancer).aooctype, "heartcell");
  EXPECT_EQ(base(cancer).aooclist.size(), mind().heartcelllist.size());

  // A bacterium always draws its own, among the organs its type may turn to.
  vt::GameObject& streptococcus = spawn("lianqiu", {0.0f, -10.0f, 0.0f});
  // The first entry is a single target: the five brain tags joined by underscores are drawn as one
  // organ. The home organs of a streptococcus are not in the list.
  const std::vector<std::string> organs{"wordcell_sportscell_viewcell_mindcell_feelingcell",
                                        "stocell", "livercell", "intestinecell"};
  std::map<std::string, int> drawn;
  for (int i = 0; i < 400; ++i) {
    base(streptococcus).varitiontype = "aooc";
    // Cleared before each round so that the controller has to draw a target again.
    base(streptococcus).aooctype.clear();
    base(streptococcus).varitionBehaviorController();
    ++drawn[base(streptococcus).aooctype];
    EXPECT_FALSE(base(streptococcus).aooclist.empty());
  }
  // An even draw gives about 100 hits for each of the four targets, so 50 is a generous lower
  // bound. The size check below then rules out a fifth target.
  for (const std::string& organ : organs) EXPECT_GT(drawn[organ], 50) << organ;
  EXPECT_EQ(drawn.size(), organs.size());

  // A virus mostly keeps its parent's target; a new draw comes one time in ten.
  vt::GameObject& virus = bare("v_kesa");
  base(virus).varitiontype = "aooc";
  base(virus).aooctype = "heartcell";
  base(virus).aooclist = mind().heartcelllist;
  vt::GameObject& young = bare("v_kesa");
  int kept = 0;
  for (int i = 0; i < 2000; ++i) {
    base(virus).changeSonVarition(&young);
    // Counts children whose target is the heart, whether it was inherited or drawn anew, as the
    // two cannot be told apart from outside.
    kept += base(young).aooctype == "heartcell" ? 1 : 0;
  }
  // Kept when the draw is at most 0.9, plus a new draw that lands on the heart again.
  EXPECT_NEAR(kept / 2000.0, 0.9 + 0.1 / 6.0, 0.03);
}

TEST_F(BaseantiprtTest, TheVariationSpriteIsLoadedFromItsResourcePath) {
  BattleSprites::ensurePainted(engine);
  build();
  struct Case {
    const char* type;
    const char* variation;
    const char* path;
  };
  // The file name does not always repeat the variation: a cancer cell shows its velocity picture
  // when "aooc" and its common picture when "intelligent".
  const Case cases[] = {
      {"b_putao", "velocity", "varition/b_putao/b_putao_velocity"},
      {"b_youmen", "dgrst", "varition/b_youmen/b_youmen_dgrst"},
      {"o_cancer", "aooc", "varition/o_cancer/o_cancer_velocity"},
      {"o_cancer", "intelligent", "varition/o_cancer/o_cancer_common"},
      {"o_cancer", "dgrst", "varition/o_cancer/o_cancer_dgrst"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    vt::GameObject& object = bare(c.type);
    // The renderer must be there before changeVaritionSprite() runs, because that is where the new
    // sprite is put.
    vt::SpriteRenderer& renderer = object.addComponent<vt::SpriteRenderer>();
    base(object).varitiontype = c.variation;
    base(object).changeVaritionSprite();
    const vt::Sprite* wanted = engine.resources().find<vt::Sprite>(c.path);
    // Stops the test here if the path is unknown, since the pointer is read in the next checks.
    ASSERT_NE(wanted, nullptr);
    // The page and position identify the picture, so the renderer need not hold the very same
    // sprite object.
    EXPECT_EQ(renderer.sprite().page, wanted->page);
    EXPECT_EQ(renderer.sprite().x, wanted->x);
    EXPECT_EQ(renderer.sprite().y, wanted->y);
  }
}

TEST_F(BaseantiprtTest, VelocityDoublesTheSpeedAndKeepsItAfterItsGroupDissolves) {
  build();
  vt::GameObject& fast = spawn("lianqiu", {0.0f, -10.0f, 0.0f});
  vt::GameObject& plain = spawn("lianqiu", {0.0f, -10.0f, 0.0f});
  vt::PathAgent& fastAgent = *base(fast).Setpathagent();
  vt::PathAgent& plainAgent = *base(plain).Setpathagent();
  // Brings the speed back to its base of 0.4 and the variation to "common", so that the doubling
  // below starts from a known value.
  base(fast).resetSomeDataForDeath();
  base(fast).varitiontype = "velocity";
  base(fast).varitionBehaviorController();
  base(plain).varitionBehaviorController();
  EXPECT_FLOAT_EQ(fastAgent.maxSpeed, 0.8f);
  EXPECT_FLOAT_EQ(plainAgent.maxSpeed, 0.4f);
  // Groups hand the doubled speed back when they dissolve; others are untouched.
  fastAgent.maxSpeed = 0.4f;
  plainAgent.maxSpeed = 0.3f;
  // With an empty second argument only a "velocity" pathogen is changed, to twice its base speed:
  // 2 * 0.4 = 0.8. The plain one stays at 0.3.
  base(fast).changeMaxSpeed(2.0f, "");
  base(plain).changeMaxSpeed(2.0f, "");
  EXPECT_FLOAT_EQ(fastAgent.maxSpeed, 0.8f);
  EXPECT_FLOAT_EQ(plainAgent.maxSpeed, 0.3f);
  // "yes" applies the factor whatever the variation. It multiplies the base speed, not the current
  // one: 3 * 0.4 = 1.2, whereas 3 * 0.3 would give 0.9.
  base(plain).changeMaxSpeed(3.0f, "yes");
  EXPECT_FLOAT_EQ(plainAgent.maxSpeed, 1.2f);
}

TEST_F(BaseantiprtTest, IntelligentBacteriaRunToAKindlingPointExceptInTheTutorial) {
  for (const std::string mode : {"campaign", "tutorial"}) {
    SCOPED_TRACE(mode);
    // The loop builds two battles within one test, so static data from the first must be cleared
    // before the second.
    BattleContent::resetStaticHolders();
    build(mode);
    const std::vector<vt::Vec3> points{{-15.56f, -6.3f, -0.02f}, {15.5f, -22.4f, -0.02f}};
    kindling(points);
    vt::GameObject& bug = spawn("shuyi", {0.0f, -10.0f, 0.0f});
    vt::PathAgent& agent = *base(bug).Setpathagent();
    // Switched off beforehand, so finding the agent enabled and movable later proves that the
    // controller turned it on.
    agent.setEnabled(false);
    agent.canMove = false;
    base(bug).varitiontype = "intelligent";
    base(bug).varitionBehaviorController();
    if (mode == "tutorial") {
      EXPECT_FALSE(agent.hasDestination());
      continue;
    }
    EXPECT_TRUE(agent.enabled() && agent.canMove);
    ASSERT_TRUE(agent.hasDestination());
    vt::Vec3 to = agent.destination();
    // Compared without z, because the destination lies at depth 0 while the kindling points are at
    // -0.02. Either point is accepted.
    EXPECT_TRUE((to.xy() == points[0].xy()) || (to.xy() == points[1].xy()));
    EXPECT_FLOAT_EQ(to.z, 0.0f);
    // Viruses and cancer cells stay where they are.
    vt::GameObject& virus = bare("v_kesa");
    vt::PathAgent& carried = virus.addComponent<vt::PathAgent>();
    // Called directly, so the missing destination shows that the kind of pathogen decides, not
    // whether the variation was set.
    base(virus).intelligentSpecial();
    EXPECT_FALSE(carried.hasDestination());
  }
}

TEST_F(BaseantiprtTest, BacteriaReproduceInsideTheBodyOrNearAKindlingPoint) {
  build();
  struct Case {
    vt::Vec3 at;
    std::vector<vt::Vec3> kindling;
    bool inside;
  };
  const std::vector<vt::Vec3> far{{-17.519f, -36.001f, -0.02f}, {-11.1f, 15.5f, -0.02f}};
  // Place and kindling points are varied separately. From (10, -10), a point at (12, -12) is about
  // 2.83 away and permits reproduction, while one at (12.2, -12.2) is about 3.11 away and does
  // not. The last two rows do the same for the lower edge of the body, with -33 inside and -33.5
  // outside.
  const std::vector<Case> cases{
      {{0.0f, -10.0f, 0.0f}, far, true},
      {{10.0f, -10.0f, 0.0f}, far, false},
      {{10.0f, -10.0f, 0.0f}, {{12.0f, -12.0f, -0.02f}}, true},
      {{10.0f, -10.0f, 0.0f}, {{12.2f, -12.2f, -0.02f}}, false},
      {{-5.0f, 3.0f, 0.0f}, far, true},
      {{6.4f, -33.0f, 0.0f}, far, true},
      {{0.0f, -33.5f, 0.0f}, far, false},
  };
  vt::GameObject& bug = spawn("putao", {0.0f, 0.0f, 0.0f});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.at.x) + ", " + std::to_string(c.at.y));
    // The points must replace those of the previous row: if (12, -12) were still active, the
    // fourth row would count as inside.
    kindling(c.kindling);
    bug.transform().setPosition(c.at);
    EXPECT_EQ(base(bug).canGenerateJudge(), c.inside);
  }
}

TEST_F(BaseantiprtTest, RecyclingClearsThePerLifeDataAndFreesTheBody) {
  build();
  vt::GameObject& bug = spawn("lianqiu", {0.0f, -10.0f, 0.0f});
  Baseantiprt& b = base(bug);
  vt::GameObject& carrier = group(0).gameObject();
  // From here on, fields are moved away from their resting values, since a field that already held
  // its default would pass whether or not the reset touched it.
  b.isaimed = b.markedbytb = true;
  b.parentvari = "aooc";
  b.mystate = "assembling";
  b.followmode = "followgroup";
  b.aooctype = "heartcell";
  b.aooclist = mind().heartcelllist;
  b.groupat = "group0";
  // The group's object also serves as parentanti and as the transform parent below, which shows
  // that the reset drops two of these links and keeps the third.
  b.groupobj = &carrier;
  b.varitiontype = "velocity";
  b.STATICMAXSPEED = 0.4f;
  b.distance = 2.0f;
  b.mcellmarkedid = 17;
  b.sleeptype = "die";
  b.parentanti = &carrier;
  vt::Rigidbody2D& body = *bug.getComponent<vt::Rigidbody2D>();
  body.setKinematic(true);
  body.freezePosition(true);
  bug.getComponent<vt::Collider2D>()->setEnabled(false);
  b.Setpathagent()->maxSpeed = 0.8f;
  bug.setParent(&carrier);

  b.resetSomeDataForDeath();
  EXPECT_FALSE(b.isaimed || b.markedbytb);
  // Pointers to the members let one loop check the five strings that must end up empty;
  // varitiontype is checked separately because it returns to "common".
  for (const std::string* field :
       {&b.parentvari, &b.mystate, &b.followmode, &b.aooctype, &b.groupat}) {
    EXPECT_EQ(*field, "");
  }
  EXPECT_FALSE(b.groupobj);
  EXPECT_EQ(b.varitiontype, "common");
  EXPECT_EQ(b.STATICMAXSPEED, 0.0f);
  EXPECT_EQ(b.distance, 0.0f);
  EXPECT_EQ(b.mcellmarkedid, 0);
  // A body left kinematic or frozen by a group would keep the revived pathogen from moving
  // normally.
  EXPECT_FALSE(body.isKinematic() || body.freezePositionX || body.freezePositionY);
  EXPECT_TRUE(bug.getComponent<vt::Collider2D>()->enabled());
  EXPECT_FLOAT_EQ(b.Setpathagent()->maxSpeed, 0.4f);
  // Back under "antigen", the pathogen no longer moves with the group's object or depends on how
  // long it lasts.
  EXPECT_EQ(bug.parent(), engine.find("antigen"));
  // What a later life may still use is kept.
  EXPECT_EQ(b.aooclist.size(), mind().heartcelllist.size());
  EXPECT_EQ(b.parentanti.get(), &carrier);
  EXPECT_EQ(b.sleeptype, "die");
}

TEST_F(BaseantiprtTest, APathogenRegistersWhenItStartsAndASlackerOffersItself) {
  build();
  // The last argument keeps spawn() from running the start, so the moment before registration can
  // be observed.
  vt::GameObject& bug = spawn("youmen", {3.64f, -18.46f, 0.0f}, false);
  EXPECT_EQ(mind().antigenlists[8].size(), 0u);
  frames(1);
  EXPECT_EQ(base(bug).myid, bug.instanceId());
  EXPECT_TRUE(mind().antigenlists[8].contains(bug.instanceId()));
  // Registering also puts the pathogen on its type's free list, from which groups are not yet
  // claiming it.
  EXPECT_EQ(mind().fobiddenArmy[8].size(), 1u);
  EXPECT_FALSE(mind().currentslacking);
  // The offer is made in the next frame and not by the state change, so a frame has to run before
  // currentslacking is read.
  base(bug).changeCurrrentState("slacking", "", {});
  frames(1);
  EXPECT_EQ(mind().currentslacking.get(), &bug);
}

}  // namespace
