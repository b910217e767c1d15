/*
 * Follows bacterial projectiles from launch to hit or expiry. shoot() places a shot directly on or
 * away from a target, a few frames let its start and collision run, and the result is read from
 * the target, the shared counters and whether the shot still exists. Which organs a shot can harm
 * depends on its template and, for an "aooc" streptococcus, on the bacterium recorded as its gun.
 * Shots are held through vt::Ref, which turns false once the object is destroyed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "core/Globaldatas.h"
#include "immune/Specificcellfunction.h"
#include "pathogens/Bacteriabullet.h"
#include "platform/physics/CircleCollider2D.h"
#include "support/PathogenFixture.h"

namespace {

class BacteriabulletTest : public PathogenFixture {
 protected:
  void SetUp() override { build(); }

  // A projectile of template `path` at `at`, fired by `gun` (none when null).
  vt::GameObject& shoot(const std::string& path, vt::Vec3 at, vt::GameObject* gun = nullptr) {
    vt::GameObject& shot = *engine.instantiate(path, gun ? gun : engine.find("antigen"));
    shot.transform().setPosition(at);
    if (gun) shot.getComponent<Bacteriabullet>()->gun = gun;
    return shot;
  }
  // The path is relative to "organs", and the cell must exist, since the result of find() is used
  // unchecked.
  vt::Vec3 at(const std::string& cellpath) {
    return engine.find("organs/" + cellpath)->transform().position();
  }
};

TEST_F(BacteriabulletTest, FliesFreeOfItsBacteriumForFiveSecondsAtSpeed) {
  // Away from every organ cell, in the right flank.
  const vt::Vec3 from{14.0f, -21.0f, 0.0f};
  for (int i = 0; i < 20; ++i) {
    vt::GameObject& bug = spawn("lianqiu", from);
    vt::Ref<vt::GameObject> shot = &shoot("lianqiu_bullet", from, &bug);
    frames(1);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->parent(), engine.find("antigen"));
    const vt::Vec3& v = shot->getComponent<Bacteriabullet>()->velocity;
    EXPECT_NEAR(std::hypot(v.x, v.y), 0.6f, 1e-5f);
    EXPECT_EQ(v.z, 0.0f);
    // Its bacterium walks off; the shot does not follow.
    bug.transform().setPosition({14.0f, -25.0f, 0.0f});
    // One frame has already run, so this makes 299 of the 300 in five seconds. The shot has then
    // covered about 0.6 * 299 / 60 = 2.99 units, within the tolerance around 3.0. Two more frames
    // carry it past its lifetime.
    frames(60 * 5 - 2);
    ASSERT_TRUE(shot);
    vt::Vec3 d = shot->transform().position() - from;
    EXPECT_NEAR(std::hypot(d.x, d.y), 3.0f, 0.03f);
    frames(2);
    EXPECT_FALSE(shot);
    engine.destroy(&bug);
  }
}

TEST_F(BacteriabulletTest, EachShotKillsTheFirstLivingCellOfItsHomeOrgans) {
  struct Case {
    const char* shot;
    const char* cell;
    bool kills;
  };
  // No row aims at a cell that an earlier row killed. wordcell2 appears twice, but the first shot
  // must spare it, which leaves it alive for the second.
  const Case cases[] = {
      {"lianqiu_bullet", "LUNG/leftlung/lungcell3", true},
      {"lianqiu_bullet", "Heart/heartcell7", true},
      {"lianqiu_bullet", "Kidney/rightkidney/kidneycell40", true},
      {"lianqiu_bullet", "Stomach/stocell5", false},
      {"lianqiu_bullet", "Brain/wordcells/wordcell2", false},
      {"Putao_bullets", "Brain/wordcells/wordcell2", true},
      {"Putao_bullets", "Brain/feelingcells/feelingcell9", true},
      {"Putao_bullets", "Heart/heartcell8", true},
      {"Putao_bullets", "Intestine/intestinecell30", true},
      {"Putao_bullets", "LUNG/rightlung/lungcell70", false},
      {"shuyi_bullet", "LUNG/rightlung/lungcell71", true},
      {"shuyi_bullet", "Heart/heartcell9", false},
      {"youmen_bullet", "Stomach/stocell6", true},
      {"youmen_bullet", "Liver/livercell4", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shot) + " at " + c.cell);
    Baseorgancell& target = cell(c.cell);
    int lungs = Globaldatas::aliveLungCellCounts;
    vt::Ref<vt::GameObject> shot = &shoot(c.shot, at(c.cell));
    frames(2);
    EXPECT_EQ(target.iskilled, c.kills);
    // A shot is used up exactly when it kills; over a foreign organ it flies on.
    EXPECT_EQ(!shot, c.kills);
    if (c.kills) {
      EXPECT_EQ(target.killcategory, "bybullet");
    }
    // The search is case sensitive, so it matches "lungcell" and not the "LUNG" directory. A kill
    // must lower the living count by one, and a spared cell must leave it unchanged.
    if (std::string(c.cell).find("lung") != std::string::npos) {
      EXPECT_EQ(Globaldatas::aliveLungCellCounts, lungs - (c.kills ? 1 : 0));
    }
    // A spared shot is still flying and could hit something during a later case.
    if (shot) engine.destroy(shot.get());
  }
}

TEST_F(BacteriabulletTest, AnAoocStreptococcusAlsoKillsCellsOfItsTargetOrgan) {
  vt::GameObject& bug = spawn("lianqiu", {14.0f, -21.0f, 0.0f});
  base(bug).varitiontype = "aooc";
  base(bug).aooctype = "stocell";
  // The two shots share one gun: the first needs its "aooc" target, the second shows that the home
  // organ still counts besides it.
  shoot("lianqiu_bullet", at("Stomach/stocell10"), &bug);
  shoot("lianqiu_bullet", at("LUNG/leftlung/lungcell10"), &bug);
  frames(2);
  EXPECT_TRUE(cell("Stomach/stocell10").iskilled);
  EXPECT_TRUE(cell("LUNG/leftlung/lungcell10").iskilled);
  // Once it is "common" again (or gone), only its home organs count.
  base(bug).varitiontype = "common";
  // stocell11 is fresh, because stocell10 is already dead and would spare the shot for that reason
  // alone.
  vt::Ref<vt::GameObject> spared = &shoot("lianqiu_bullet", at("Stomach/stocell11"), &bug);
  frames(2);
  EXPECT_FALSE(cell("Stomach/stocell11").iskilled);
  EXPECT_TRUE(spared);
}

TEST_F(BacteriabulletTest, ADeadCellDoesNotUseTheShotUp) {
  Baseorgancell& dead = cell("Heart/heartcell20");
  // Killed by another cause first, so an overwritten killcategory or a second deduction from the
  // heart count would show.
  dead.lifeController(true, "bycell");
  int hearts = Globaldatas::aliveheartCellCounts;
  vt::Ref<vt::GameObject> shot = &shoot("Putao_bullets", at("Heart/heartcell20"));
  frames(2);
  EXPECT_TRUE(shot);
  EXPECT_EQ(dead.killcategory, "bycell");
  EXPECT_EQ(Globaldatas::aliveheartCellCounts, hearts);
}

TEST_F(BacteriabulletTest, AnImmuneCellIsTakenOffItsTableAndDestroyed) {
  vt::GameObject& camp = *engine.find("thecell");
  Thecelltable& table = *camp.getComponent<Thecelltable>();
  // Builds an immune cell under the camp that owns the table. The tag and the collider let a shot
  // find it; the table counts it under its object name, here "Macrophages", not under the type
  // passed to the component.
  auto immune = [&](const char* name, const char* type, vt::Vec3 where) -> vt::GameObject& {
    vt::GameObject& cell = engine.createObject(name, &camp);
    cell.setTag("cells");
    cell.transform().setPosition(where);
    cell.addComponent<Specificcellfunction>(type);
    cell.addComponent<vt::CircleCollider2D>(0.3f);
    return cell;
  };
  vt::Ref<vt::GameObject> macrophage = &immune("Macrophages", "macrophage", {14.0f, -21.0f, 0.0f});
  // Four units from the first, out of reach of the shot, so the count must fall from 2 to 1 and
  // not to 0.
  immune("Macrophages", "macrophage", {14.0f, -25.0f, 0.0f});
  // Each cell registers itself when it starts.
  frames(1);
  EXPECT_EQ(table.cellcountsdic["Macrophages"], 2);
  vt::Ref<vt::GameObject> shot = &shoot("youmen_bullet", {14.0f, -21.0f, 0.0f});
  frames(2);
  EXPECT_FALSE(macrophage);
  EXPECT_FALSE(shot);
  EXPECT_EQ(table.cellcountsdic["Macrophages"], 1);
  EXPECT_EQ(table.aliveimcelllist.size(), 1u);
  // A cell that was never listed still counts down and goes.
  vt::GameObject& stray = engine.createObject("Tcell", &camp);
  // No frame runs before the removal, so this cell has not registered. Its count starts from the
  // default 0 and drops to -1, while the list keeps its one remaining macrophage.
  stray.addComponent<Specificcellfunction>("tcellpty");
  vt::Ref<vt::GameObject> strayRef = &stray;
  table.removeTheCell(&stray);
  EXPECT_FALSE(strayRef);
  EXPECT_EQ(table.cellcountsdic["Tcell"], -1);
  EXPECT_EQ(table.aliveimcelllist.size(), 1u);
}

TEST_F(BacteriabulletTest, OtherPathogensAndShotsNeverStopAShot) {
  vt::GameObject& bug = spawn("shuyi", {14.0f, -21.0f, 0.0f});
  vt::Ref<vt::GameObject> shot = &shoot("shuyi_bullet", {14.0f, -21.0f, 0.0f});
  vt::Ref<vt::GameObject> other = &shoot("youmen_bullet", {14.0f, -21.0f, 0.0f});
  // The bacterium and both shots overlap from the start; three frames are one more than the other
  // tests need for a hit to take effect.
  frames(3);
  EXPECT_TRUE(shot && other);
  EXPECT_TRUE(bug.activeSelf());
}

// Needs no battle, as the function works on the string alone. The word ends at the first character
// that is not a letter: "heartcell12" stops at the digit, "b_lianqiu" at the underscore, and a
// leading digit leaves nothing.
TEST(BacteriabulletName, TheLeadingLettersOfANameAreItsOrganWord) {
  const std::pair<const char*, const char*> cases[] = {
      {"heartcell12", "heartcell"}, {"stocell", "stocell"}, {"12lungcell", ""}, {"", ""},
      {"b_lianqiu", "b"},
  };
  for (const auto& [name, word] : cases) EXPECT_EQ(Bacteriabullet::leadingLetters(name), word);
}

}  // namespace
