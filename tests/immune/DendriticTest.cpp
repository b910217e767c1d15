// Dendritic cells raised through the panel: seizing with the antenna, capturing a marker,
// bringing it home to the lymph node, and what a tap on the node does with marker carriers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/aiselect.h"
#include "control/themenus.h"
#include "core/Globaldatas.h"
#include "immune/Dcellbullets.h"
#include "immune/Dcellspciialfn.h"
#include "immune/Specificcellfunction.h"
#include "pathogens/Antigenmind.h"
#include "pathogens/Baseantiprt.h"
#include "platform/animation/Animator.h"
#include "platform/path/PathAgent.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "scenarios/ImmuneRun.h"

namespace {

class Dendritic : public testing::Test {
 protected:
  Dendritic() : run("Stage1") {
    run.seconds(1.0);
    run.openPanel();
    run.play(ImmuneRun::click(0.1, "Dendritic", "addmore"));
    run.seconds(1.0);
    for (const auto& ref : run.book().aliveimcelllist) {
      if (ref && ref->name() == "Dendritic") cell = ref.get();
    }
  }

  Dcellspciialfn& special() { return *cell->getComponent<Dcellspciialfn>(); }

  vt::GameObject& pathogen(const char* path, vt::Vec3 at, const char* variation = "common") {
    vt::Engine& engine = run.engine();
    vt::GameObject& p = *engine.instantiate(path, engine.find("antigen"));
    p.addComponent<vt::Rigidbody2D>().setKinematic(true);
    p.addComponent<vt::CircleCollider2D>(0.1f);
    p.transform().setPosition(at);
    p.getComponent<Baseantiprt>()->varitiontype = variation;
    return p;
  }

  // Walks the cell to `at` and waits there.
  void walk(vt::Vec3 at, double seconds) {
    vt::PathAgent& agent = *cell->getComponent<vt::PathAgent>();
    agent.canMove = true;
    agent.setDestination(at);
    run.seconds(seconds);
  }

  ImmuneRun run;
  vt::GameObject* cell = nullptr;
};

TEST_F(Dendritic, TheSecondSeizureOfTheSameKeyCapturesItsMarker) {
  ASSERT_NE(cell, nullptr);
  struct Case {
    std::vector<std::string> seized;
    std::string marker;
  };
  const Case cases[] = {
      {{"b_putao+common", "b_putao+velocity"}, ""},
      {{"b_putao+common", "b_putao+velocity", "b_putao+common"}, "MHC_b_putao+common"},
      {{"v_hiv+common", "v_hiv+common"}, ""},
      {{"", ""}, ""},
      {{"v_liugan+aooc", "o_cancer+dgrst", "v_liugan+aooc"}, "MHC_v_liugan+aooc"},
  };
  for (const Case& c : cases) {
    Dcellspciialfn& fresh = run.engine().createObject("counter").addComponent<Dcellspciialfn>();
    for (const std::string& key : c.seized) fresh.startCaptureMHCmolecule(key);
    EXPECT_EQ(fresh.mhc, c.marker) << c.seized.back();
  }
  // On the cell itself: the dot shows and the cell stops hunting.
  vt::GameObject* dot = cell->findChild("MHC");
  ASSERT_NE(dot, nullptr);
  special().startCaptureMHCmolecule("o_cancer+common");
  EXPECT_FALSE(dot->activeSelf());
  special().startCaptureMHCmolecule("o_cancer+common");
  EXPECT_EQ(special().mhc, "MHC_o_cancer+common");
  EXPECT_FALSE(cell->getComponent<Specificcellfunction>()->canlistening);
  EXPECT_TRUE(dot->activeSelf());
}

TEST_F(Dendritic, SeizesTwoCancerCellsWithItsAntennaThenBringsTheMarkerHome) {
  ASSERT_NE(cell, nullptr);
  vt::Ref<vt::GameObject> dendritic = cell;
  // Away from the node first.
  vt::Vec3 field = run.engine().find("lymph")->transform().position();
  field.x += 3.0f;
  walk(field, 5.0);
  Antigenmind& mind = *run.engine().find("antigen")->getComponent<Antigenmind>();
  for (int k = 0; k < 2; ++k) {
    vt::Vec3 at = cell->transform().position();
    vt::GameObject& bug = pathogen("cancer", {at.x + 0.25f, at.y, 0.0f});
    bool antenna = false;
    for (int f = 0; f < 120 && !mind.diedantilists[9].contains(bug.instanceId()); ++f) {
      run.frames(1);
      antenna = antenna || !cell->getComponentsInChildren<Dcellbullets>().empty();
    }
    EXPECT_TRUE(antenna) << k;
    EXPECT_TRUE(mind.diedantilists[9].contains(bug.instanceId())) << k;
    run.seconds(0.4);
  }
  EXPECT_EQ(special().mhc, "MHC_o_cancer+common");
  EXPECT_TRUE(cell->getComponentsInChildren<Dcellbullets>().empty());

  // Home: it fades at the node, the node learns the marker, B and T entries appear and the
  // cell leaves the panel's count.
  themenus& hud = *run.engine().find("Canvas")->getComponent<themenus>();
  walk(run.engine().find("lymph")->transform().position(), 8.0);
  EXPECT_FALSE(dendritic);
  EXPECT_EQ(Globaldatas::mhclist, std::vector<std::string>{"MHC_o_cancer+common"});
  ASSERT_EQ(hud.immunefactorylist.size(), 5u);
  EXPECT_EQ(run.book().cellcountsdic["Dendritic"], 0);
  EXPECT_EQ(run.book().lostcounts["Dendritic"], 1);
}

TEST_F(Dendritic, WithoutAMarkerTheNodeIsIgnored) {
  ASSERT_NE(cell, nullptr);
  // Raised next to the node, its detection area already meets it.
  run.seconds(2.0);
  vt::Ref<vt::GameObject> dendritic = cell;
  EXPECT_TRUE(dendritic);
  EXPECT_EQ(cell->getComponent<vt::Animator>()->currentStateName(), "idle");
  EXPECT_EQ(run.book().cellcountsdic["Dendritic"], 1);
}

TEST_F(Dendritic, ACarrierThatCapturesWhileItsAreaAlreadyMeetsTheNodeGoesHome) {
  ASSERT_NE(cell, nullptr);
  // At the node without a marker first: its area meets the node long before the capture, so
  // only the stays that follow can bring the marker home, though the cell hunts no more.
  vt::Ref<vt::GameObject> dendritic = cell;
  walk(run.engine().find("lymph")->transform().position(), 6.0);
  ASSERT_TRUE(dendritic);
  special().startCaptureMHCmolecule("b_putao+dgrst");
  special().startCaptureMHCmolecule("b_putao+dgrst");
  ASSERT_FALSE(cell->getComponent<Specificcellfunction>()->canlistening);
  run.seconds(6.0);
  EXPECT_FALSE(dendritic) << "the carrier fades into the node";
  EXPECT_EQ(Globaldatas::mhclist, std::vector<std::string>{"MHC_b_putao+dgrst"});
}

TEST_F(Dendritic, ATapOnTheNodeSendsSelectedMarkerCarriersHomeInsteadOfOpeningThePanel) {
  ASSERT_NE(cell, nullptr);
  run.play(ImmuneRun::click(0.05, "Dendritic", "less") +
           "0.1 click Canvas/Panel/immunecellpanel/close\n");
  run.seconds(0.6);
  ASSERT_FALSE(run.panelOpen());
  vt::Vec3 node = run.engine().find("lymph")->transform().position();
  walk({node.x + 3.0f, node.y, 0.0f}, 5.0);
  aiselect& selection = *cell->getComponent<aiselect>();
  selection.selected = true;
  special().startCaptureMHCmolecule("b_youmen+common");
  special().startCaptureMHCmolecule("b_youmen+common");
  cell->getComponent<vt::PathAgent>()->canMove = false;

  run.play(run.tapLymph(0.05));
  run.frames(10);
  EXPECT_FALSE(run.panelOpen());
  EXPECT_FALSE(selection.selected);
  EXPECT_TRUE(cell->getComponent<vt::PathAgent>()->canMove);
  EXPECT_EQ(Globaldatas::unablecellmove, "inlymphoption");
  run.seconds(0.15);
  EXPECT_EQ(Globaldatas::unablecellmove, "");

  // Nobody selected carries a marker now: the same tap opens the panel.
  run.play(run.tapLymph(0.05));
  run.frames(10);
  EXPECT_TRUE(run.panelOpen());
  EXPECT_EQ(Globaldatas::currentwindowtype, "cells");
  EXPECT_EQ(Globaldatas::currentlymph, "lymph");
}

}  // namespace
