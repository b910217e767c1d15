/*
 * Runs the organs and registry that BodyBuilder makes and checks the bookkeeping around a cell's
 * life. Starting cells add themselves to the global counters and to their organ's lists;
 * lifeController() then keeps the counters in step with each death and rebirth. The same call
 * decides whether a parasite is set free, and the registry picks target cells from the organs'
 * lists. Each test begins with a freshly loaded scene and one frame already run, since the counts
 * depend on the cells having started.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "body/Baseorgancell.h"
#include "body/Bodycellmanager.h"
#include "body/ChannelController.h"
#include "body/KidneyCotroller.h"
#include "body/Lungcontroller.h"
#include "body/Lungmanager.h"
#include "body/Mindcontroller.h"
#include "content/body/BodyBuilder.h"
#include "core/Globaldatas.h"
#include "pathogens/Baseantiprt.h"
#include "platform/render/SpriteRenderer.h"
#include "support/BattleFixture.h"

namespace {

class OrganCellTest : public BattleFixture {
 protected:
  OrganCellTest() {
    engine.scenes().registerScene("Body", [](vt::Scene&) {
      vt::GameObject& organs = BodyBuilder::buildOrgans();
      // The channel is built from the finished organs, so it has to come second.
      BodyBuilder::buildChannel(organs);
    });
    engine.loadSceneNow("Body");
    frames(1);
  }
  // The path must name an existing cell, as the result is dereferenced without a check.
  Baseorgancell& cell(const char* path) {
    return *engine.find(path)->getComponent<Baseorgancell>();
  }
};

TEST_F(OrganCellTest, StartingCellsCountThemselvesAndRegisterWithTheirOrgan) {
  EXPECT_EQ(Globaldatas::aliveLungCellCounts, 120);
  EXPECT_EQ(Globaldatas::aliveheartCellCounts, 60);
  EXPECT_EQ(Globaldatas::aliveStoCellCounts, 60);
  EXPECT_EQ(Globaldatas::aliveLiverCellCounts, 80);
  EXPECT_EQ(Globaldatas::alivekidneyCellCounts, 60);
  EXPECT_EQ(Globaldatas::aliveIntestineCellCounts, 100);
  // The six organs above add up to 480 cells, and the brain's 200 make 680.
  EXPECT_EQ(engine.find("organs")->getComponent<Bodycellmanager>()->allcelllist.size(), 680u);
  EXPECT_EQ(
      engine.find("organs/LUNG/leftlung")->getComponent<Lungcontroller>()->lungcelllist.size(),
      60u);
  EXPECT_EQ(engine.find("organs/LUNG")->getComponent<Lungmanager>()->lungcelllist.size(), 120u);
  // Kidney cells sit under their kidney and register with the controller above it.
  EXPECT_EQ(engine.find("organs/Kidney")->getComponent<KidneyCotroller>()->kidneycelllist.size(),
            60u);
  Mindcontroller& brain = *engine.find("organs/Brain")->getComponent<Mindcontroller>();
  EXPECT_EQ(brain.flatmindcelllist.size(), 200u);
  // Index f means the same brain function in the cell lists, the alive counts and celltypestag, so
  // a cell in the wrong list shows up by its tag.
  for (size_t f = 0; f < 5; ++f) {
    EXPECT_EQ(brain.mindcelllists[f].size(), 40u);
    EXPECT_EQ(brain.mindtypecellalivecountslist[f], 40);
    for (const auto& c : brain.mindcelllists[f]) {
      EXPECT_EQ(c->tag(), cell("organs/Brain/wordcells/wordcell0").celltypestag[f]);
    }
  }
  ChannelController& registry = *engine.find("Channel")->getComponent<ChannelController>();
  // Compares addresses: the registry hands out the brain's own list and not a copy.
  EXPECT_EQ(registry.celltypediction("mind"), &brain.flatmindcelllist);
  EXPECT_EQ(registry.celltypediction("liver")->size(), 80u);
  // A single lung has no cell list in the registry, though it does have a cell name.
  EXPECT_EQ(registry.celltypediction("leftlung"), nullptr);
  EXPECT_EQ(registry.organcellname("rightlung"), "lungcell");
}

TEST_F(OrganCellTest, DeathAndRebirthKeepTheCountersExact) {
  Baseorgancell& lung = cell("organs/LUNG/rightlung/lungcell60");
  EXPECT_FALSE(lung.deadmarkshown());
  lung.lifeController(true, "bybullet");
  EXPECT_EQ(Globaldatas::aliveLungCellCounts, 119);
  EXPECT_TRUE(lung.iskilled);
  EXPECT_TRUE(lung.deadmarkshown());
  // A dead cell cannot die again: no count, no new cause.
  lung.lifeController(true, "bycell");
  EXPECT_EQ(Globaldatas::aliveLungCellCounts, 119);
  EXPECT_EQ(lung.killcategory, "bybullet");
  // Set by hand on the dead cell so that the rebirth has something to clear.
  lung.istarget = true;
  lung.isinfected = true;
  lung.lifeController(false, "");
  EXPECT_EQ(Globaldatas::aliveLungCellCounts, 120);
  EXPECT_FALSE(lung.iskilled || lung.istarget || lung.isinfected);
  EXPECT_FALSE(lung.deadmarkshown());

  Baseorgancell& word = cell("organs/Brain/wordcells/wordcell3");
  Mindcontroller& brain = *engine.find("organs/Brain")->getComponent<Mindcontroller>();
  // Brain cells are counted per function in their controller, so this death must leave the lung
  // counter alone.
  word.lifeController(true, "");
  EXPECT_EQ(brain.mindtypecellalivecountslist[0], 39);
  EXPECT_EQ(Globaldatas::aliveLungCellCounts, 120);
  word.lifeController(false, "");
  EXPECT_EQ(brain.mindtypecellalivecountslist[0], 40);
}

TEST_F(OrganCellTest, KillingAnInfectedCellFromOutsideReleasesItsVirusOnlyForCellCauses) {
  for (const char* cause : {"bycell", "bybullet", "byvirus"}) {
    Baseorgancell& host = cell("organs/Intestine/intestinecell5");
    // The same host is used for each cause, and a dead cell ignores a second kill, so it is
    // revived first.
    host.lifeController(false, "");
    vt::GameObject& virus = engine.createObject("v_kesa");
    virus.addComponent<Baseantiprt>("v_kesa");
    vt::SpriteRenderer& picture = virus.addComponent<vt::SpriteRenderer>();
    // The virus starts hidden and inactive, as if inside the cell, so that a release shows in both
    // flags.
    picture.visible = false;
    virus.setActive(false);
    host.parasite = &virus;
    host.isinfected = true;
    host.lifeController(true, cause);
    EXPECT_EQ(virus.activeSelf(), std::string(cause) == "bycell") << cause;
    EXPECT_EQ(picture.visible, std::string(cause) == "bycell") << cause;
    // The parasite stays named until the next virus enters.
    EXPECT_EQ(host.parasite.get(), &virus);
  }
}

TEST_F(OrganCellTest, AoocTargetsComeFromTheTypesCandidateOrgans) {
  vt::GameObject& flu = engine.createObject("v_liugan");
  Baseantiprt& b = flu.addComponent<Baseantiprt>("v_liugan");
  ChannelController& registry = *engine.find("Channel")->getComponent<ChannelController>();
  std::set<std::string> seen;
  // The chosen type varies from call to call. Enough calls are made to meet all four, and the set
  // comparison at the end fails on a missing type as well as on an unexpected one.
  for (int i = 0; i < 400; ++i) {
    registry.antigenVariationAoocImplement(&flu);
    seen.insert(b.aooctype);
    ASSERT_FALSE(b.aooclist.empty());
    const std::string& tag = b.aooclist.front()->tag();
    // The brain's type joins its five tags with underscores, so a target's tag only has to occur
    // in it. For the other organs, type and tag are the same word.
    if (b.aooctype == "wordcell_sportscell_viewcell_mindcell_feelingcell") {
      EXPECT_NE(b.aooctype.find(tag), std::string::npos) << tag;
    } else {
      EXPECT_EQ(tag, b.aooctype);
    }
  }
  EXPECT_EQ(seen, (std::set<std::string>{"wordcell_sportscell_viewcell_mindcell_feelingcell",
                                         "heartcell", "livercell", "kidneycell"}));
}

}  // namespace
