// Immune cells raised through the real panel (a tap on the lymph node, clicks on the entries'
// plus and minus buttons) in a campaign stage, fighting pathogens placed beside them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ImmuneRun.h"
#include "body/Baseorgancell.h"
#include "body/Livercontroller.h"
#include "control/themenus.h"
#include "core/Globaldatas.h"
#include "frontend/Offerquota.h"
#include "immune/Bbullet.h"
#include "immune/Cellgenerator.h"
#include "immune/Dcellspciialfn.h"
#include "immune/Mbullets.h"
#include "immune/Specificcellfunction.h"
#include "pathogens/Antigenmind.h"
#include "pathogens/Bacteriabullet.h"
#include "pathogens/Baseantiprt.h"
#include "platform/path/PathAgent.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"

namespace {

// Seconds for the stage notice to open and close.
constexpr double kSettle = 1.0;

std::vector<std::string> aliveNames(Thecelltable& book) {
  std::vector<std::string> names;
  for (const auto& ref : book.aliveimcelllist) {
    if (ref) names.push_back(ref->name());
  }
  return names;
}

// A pathogen that neither moves nor multiplies: the template of its type without behaviour,
// with a body and a collider so that detection areas see it.
vt::GameObject& inertPathogen(ImmuneRun& run, const char* path, vt::Vec3 at,
                              const char* variation = "common") {
  vt::Engine& engine = run.engine();
  vt::GameObject& p = *engine.instantiate(path, engine.find("antigen"));
  p.addComponent<vt::Rigidbody2D>().setKinematic(true);
  p.addComponent<vt::CircleCollider2D>(0.1f);
  p.transform().setPosition(at);
  p.getComponent<Baseantiprt>()->varitiontype = variation;
  return p;
}

// Presses plus on `entries` in order, 0.1 s apart, opening the panel first unless it is open;
// returns the offset of the last press.
double raise(ImmuneRun& run, const std::vector<std::string>& entries) {
  std::string script = run.panelOpen() ? std::string() : run.tapLymph(0.1);
  double t = 0.4;
  for (const std::string& entry : entries) {
    script += ImmuneRun::click(t, entry, "addmore");
    t += 0.1;
  }
  run.play(script);
  return t - 0.1;
}

vt::GameObject* firstCell(Thecelltable& book, const std::string& name) {
  for (const auto& ref : book.aliveimcelllist) {
    if (ref && ref->name() == name) return ref.get();
  }
  return nullptr;
}

vt::Vec3 beside(vt::GameObject& cell, float dx, float dy) {
  vt::Vec3 at = cell.transform().position();
  return {at.x + dx, at.y + dy, 0.0f};
}

}  // namespace

TEST(ImmuneScenario, FiveMacrophagesAndFiveKillersCostExactlyTheirPrice) {
  ImmuneRun run("Stage1");
  run.noIncome();
  run.seconds(kSettle);
  float before = run.book().protein;
  std::vector<std::string> presses(5, "Macrophages");
  presses.insert(presses.end(), 5, "Naturalkiller");
  raise(run, presses);
  run.seconds(30.0 - kSettle);
  Thecelltable& book = run.book();
  EXPECT_EQ(book.cellcountsdic["Macrophages"], 5);
  EXPECT_EQ(book.cellcountsdic["Naturalkiller"], 5);
  EXPECT_EQ(book.aliveimcelllist.size(), 10u);
  EXPECT_FLOAT_EQ(book.protein, before - 5 * 5 - 5 * 4);
  // The panel shows the alive counts, and nothing is waiting any more.
  vt::GameObject* entry = run.engine().find(std::string(ImmuneRun::kContent) + "Macrophages");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->getComponent<Cellgenerator>()->currentalivecounts->text, "5");
  EXPECT_EQ(entry->getComponent<Cellgenerator>()->currentbuildcounts->text, "0");
  EXPECT_EQ(entry->getComponent<Cellgenerator>()->cellname->text, "Mcell |cost:5p");
  for (vt::GameObject* cell : run.engine().findWithTag("cells")) {
    EXPECT_EQ(cell->parent(), run.engine().find("thecell"));
  }
}

TEST(ImmuneScenario, ProductionIsOldestFirstAcrossKindsOneEveryHalfSecond) {
  ImmuneRun run("Stage1");
  run.seconds(kSettle);
  std::string script = run.tapLymph(0.1);
  script += ImmuneRun::click(0.5, "Macrophages", "addmore");
  script += ImmuneRun::click(0.55, "Naturalkiller", "addmore");
  script += ImmuneRun::click(0.6, "Macrophages", "addmore");
  run.play(script);
  double pressed = run.engine().time().unscaledTime + 0.5;
  std::vector<double> arrivals;
  size_t seen = 0;
  for (int f = 0; f < 180; ++f) {
    run.frames(1);
    if (run.book().aliveimcelllist.size() > seen) {
      seen = run.book().aliveimcelllist.size();
      arrivals.push_back(run.engine().time().unscaledTime - pressed);
    }
  }
  EXPECT_EQ(aliveNames(run.book()),
            (std::vector<std::string>{"Macrophages", "naturalkiller", "Macrophages"}));
  ASSERT_EQ(arrivals.size(), 3u);
  // Raised by the delayed step, counted when the cell starts the frame after.
  for (size_t k = 0; k < arrivals.size(); ++k) {
    EXPECT_NEAR(arrivals[k], 0.5 * static_cast<double>(k + 1), 0.05) << k;
  }
  // Each cell stands next to the lymph node.
  vt::Vec3 node = run.engine().find("lymph")->transform().position();
  for (const auto& ref : run.book().aliveimcelllist) {
    vt::Vec3 at = ref->transform().position();
    EXPECT_NEAR(at.x, node.x + 1.05f, 0.3f);
    EXPECT_NEAR(at.y, node.y + 0.05f, 0.3f);
  }
}

TEST(ImmuneScenario, MinusRefundsThePriceAndTakesTheOldestOut) {
  ImmuneRun run("Stage1");
  run.noIncome();
  run.seconds(kSettle);
  float before = run.book().protein;
  std::string script = run.tapLymph(0.1);
  script += ImmuneRun::click(0.5, "Macrophages", "addmore");
  script += ImmuneRun::click(0.55, "Naturalkiller", "addmore");
  script += ImmuneRun::click(0.6, "Macrophages", "addmore");
  script += ImmuneRun::click(0.65, "Macrophages", "less");
  // Nothing of this kind waits: refused, no change.
  script += ImmuneRun::click(0.7, "Dendritic", "less");
  run.play(script);
  run.seconds(0.8);
  EXPECT_FLOAT_EQ(run.book().protein, before - 4 - 5);
  EXPECT_EQ(run.factory().getInbuildingCellCounts(0), 1);
  run.seconds(2.0);
  // The macrophage pressed first was taken out: the killer comes first, then the other one.
  EXPECT_EQ(aliveNames(run.book()), (std::vector<std::string>{"naturalkiller", "Macrophages"}));
  EXPECT_FLOAT_EQ(run.book().protein, before - 4 - 5);
}

TEST(ImmuneScenario, NotEnoughProteinQueuesNothingAndExactlyEnoughDoes) {
  ImmuneRun run("Stage1");
  run.noIncome();
  run.seconds(kSettle);
  run.book().protein = 4.0f;
  // Today's video offers are used up: the refused press brings no offer panel over the list.
  run.engine().store().setString(Offerquota::today(Offerquota::kBattle), "1");
  std::string script = run.tapLymph(0.1);
  script += ImmuneRun::click(0.5, "Macrophages", "addmore");
  script += ImmuneRun::click(0.6, "Naturalkiller", "addmore");
  run.play(script);
  run.seconds(2.0);
  EXPECT_EQ(aliveNames(run.book()), (std::vector<std::string>{"naturalkiller"}));
  EXPECT_FLOAT_EQ(run.book().protein, 0.0f);
}

TEST(ImmuneScenario, MacrophagesAndKillersClearAStreptococcusColonyBesideThem) {
  ImmuneRun run("Stage1", 3);
  run.seconds(kSettle);
  raise(run, {"Macrophages", "Macrophages", "Naturalkiller", "Naturalkiller", "Macrophages"});
  run.seconds(4.0);
  ASSERT_EQ(run.book().aliveimcelllist.size(), 5u)
      << run.book().lostcounts["Macrophages"] << " " << run.book().lostcounts["Naturalkiller"];
  vt::Engine& engine = run.engine();
  vt::Vec3 node = engine.find("lymph")->transform().position();
  std::vector<vt::Ref<vt::GameObject>> colony;
  for (int k = 0; k < 6; ++k) {
    vt::GameObject& bug = *engine.instantiate("lianqiu", engine.find("antigen"));
    bug.transform().setPosition({node.x + 0.7f + 0.15f * static_cast<float>(k % 3),
                                 node.y - 0.2f + 0.3f * static_cast<float>(k / 3), 0.0f});
    colony.emplace_back(&bug);
  }
  // Killed means parked in the commander's dead pool (a later birth may revive it).
  Antigenmind& mind = *engine.find("antigen")->getComponent<Antigenmind>();
  std::set<int> killed;
  for (int f = 0; f < 20 * 60 && killed.size() < colony.size(); ++f) {
    run.frames(1);
    for (size_t k = 0; k < colony.size(); ++k) {
      if (mind.diedantilists[5].contains(colony[k]->instanceId())) {
        killed.insert(static_cast<int>(k));
      }
    }
  }
  EXPECT_EQ(killed.size(), colony.size());
  // The colony shoots back; most of the cells come through.
  EXPECT_GE(run.book().aliveimcelllist.size(), 3u);
}

TEST(ImmuneScenario, BCellFiresOnlyAtPathogensWhoseMarkerIsKnown) {
  ImmuneRun run("Stage1");
  run.seconds(kSettle);
  run.openPanel();
  // A dendritic cell's return teaches the node the marker; the B and T entries appear.
  run.lymph().analyseMHCTogenerateBT("MHC_v_hiv+common");
  themenus& hud = *run.engine().find("Canvas")->getComponent<themenus>();
  raise(run, {"Bcell"});
  run.seconds(1.5);
  ASSERT_EQ(hud.immunefactorylist.size(), 5u);
  vt::GameObject* bcell = firstCell(run.book(), "Bcell");
  ASSERT_NE(bcell, nullptr);
  vt::Ref<vt::GameObject> known = &inertPathogen(run, "hiv", beside(*bcell, 0.4f, 0.0f));
  vt::Ref<vt::GameObject> unknown = &inertPathogen(run, "hiv", beside(*bcell, -0.4f, 0.1f), "aooc");
  run.seconds(4.0);
  EXPECT_FALSE(known->activeInHierarchy());
  EXPECT_TRUE(unknown->activeInHierarchy());
  EXPECT_FALSE(unknown->getComponent<Baseantiprt>()->markedbytb);
}

TEST(ImmuneScenario, SeveralAntibodiesAreOutAtOnce) {
  ImmuneRun run("Stage1");
  run.seconds(kSettle);
  run.openPanel();
  run.lymph().analyseMHCTogenerateBT("MHC_v_hiv+common");
  raise(run, {"Bcell", "Bcell"});
  run.seconds(2.0);
  ASSERT_EQ(run.book().cellcountsdic["Bcell"], 2);
  vt::GameObject* bcell = firstCell(run.book(), "Bcell");
  std::vector<vt::Ref<vt::GameObject>> targets;
  for (int k = 0; k < 4; ++k) {
    float a = static_cast<float>(k) * 1.57f;
    targets.emplace_back(
        &inertPathogen(run, "hiv", beside(*bcell, 0.7f * std::cos(a), 0.7f * std::sin(a))));
  }
  size_t most = 0;
  for (int f = 0; f < 6 * 60; ++f) {
    run.frames(1);
    size_t out = 0;
    for (const auto& ref : run.book().aliveimcelllist) {
      if (ref) out += ref->getComponentsInChildren<Bbullet>().size();
    }
    most = std::max(most, out);
  }
  EXPECT_GE(most, 2u);
  for (const auto& t : targets) EXPECT_FALSE(t->activeInHierarchy());
}

TEST(ImmuneScenario, TCellKillsARecognisedCancerCellAndAnInfectedLiverCell) {
  ImmuneRun run("Stage1");
  run.seconds(kSettle);
  run.openPanel();
  run.lymph().analyseMHCTogenerateBT("MHC_o_cancer+common");
  raise(run, {"Tcell"});
  run.seconds(1.5);
  vt::GameObject* tcell = firstCell(run.book(), "Tcell");
  ASSERT_NE(tcell, nullptr);
  vt::Ref<vt::GameObject> cancer = &inertPathogen(run, "cancer", beside(*tcell, 0.5f, 0.0f));
  // An aimed cancer cell is passed over.
  vt::GameObject& aimed = inertPathogen(run, "cancer", beside(*tcell, -0.5f, 0.0f));
  aimed.getComponent<Baseantiprt>()->isaimed = true;
  run.seconds(3.0);
  EXPECT_FALSE(cancer->activeInHierarchy());
  EXPECT_TRUE(aimed.activeInHierarchy());

  // Sent to the liver, it kills an infected cell that hides a virus, and leaves one without.
  vt::Engine& engine = run.engine();
  // The liver regenerates its first dead cell every 20 s, which would bring the host back
  // before it is looked at.
  engine.find("organs/Liver")->getComponent<Livercontroller>()->candivision = false;
  std::vector<vt::GameObject*> liver = engine.findWithTag("livercell");
  ASSERT_GE(liver.size(), 2u);
  vt::GameObject* infected = liver.front();
  vt::GameObject* empty = nullptr;
  vt::Vec3 at = infected->transform().position();
  for (vt::GameObject* cell : liver) {
    vt::Vec3 p = cell->transform().position();
    float d = std::hypot(p.x - at.x, p.y - at.y);
    if (cell != infected && d > 0.3f && d < 0.6f) empty = cell;
  }
  ASSERT_NE(empty, nullptr);
  vt::GameObject& virus = inertPathogen(run, "hiv", {at.x, at.y - 3.0f, 0.0f});
  Baseorgancell& host = *infected->getComponent<Baseorgancell>();
  host.isinfected = true;
  host.parasite = &virus;
  empty->getComponent<Baseorgancell>()->isinfected = true;
  vt::PathAgent& agent = *tcell->getComponent<vt::PathAgent>();
  agent.canMove = true;
  agent.setDestination({at.x, at.y + 0.35f, 0.0f});
  run.seconds(25.0);
  EXPECT_TRUE(host.iskilled);
  EXPECT_EQ(host.killcategory, "bycell");
  EXPECT_FALSE(empty->getComponent<Baseorgancell>()->iskilled);
}

TEST(ImmuneScenario, MacrophageWithItsTentacleOutIgnoresNewTargets) {
  ImmuneRun run("Stage1");
  run.seconds(kSettle);
  raise(run, {"Macrophages"});
  run.seconds(1.5);
  vt::GameObject* cell = firstCell(run.book(), "Macrophages");
  ASSERT_NE(cell, nullptr);
  Specificcellfunction& behaviour = *cell->getComponent<Specificcellfunction>();
  std::vector<vt::Ref<vt::GameObject>> targets;
  for (int k = 0; k < 3; ++k) {
    float a = static_cast<float>(k) * 2.1f;
    targets.emplace_back(
        &inertPathogen(run, "hiv", beside(*cell, 0.4f * std::cos(a), 0.4f * std::sin(a))));
  }
  std::set<int> tentacles;
  int previous = 0;
  for (int f = 0; f < 8 * 60; ++f) {
    run.frames(1);
    std::vector<Mbullets*> out = cell->getComponentsInChildren<Mbullets>();
    ASSERT_LE(out.size(), 1u) << "frame " << f;
    if (out.empty()) continue;
    int id = out.front()->gameObject().instanceId();
    // The cell keeps the one it fired until that one is gone.
    if (previous != 0 && id != previous) {
      EXPECT_FALSE(tentacles.count(id));
    }
    EXPECT_EQ(behaviour.bullet.get(), &out.front()->gameObject());
    tentacles.insert(id);
    previous = id;
  }
  EXPECT_GE(tentacles.size(), 3u);
  for (const auto& t : targets) EXPECT_FALSE(t->activeInHierarchy());
}

TEST(ImmuneScenario, APathogenShotThatHitsAnImmuneCellRemovesItFromThePanel) {
  ImmuneRun run("Stage1");
  run.seconds(kSettle);
  raise(run, {"Naturalkiller", "Naturalkiller"});
  run.seconds(2.0);
  ASSERT_EQ(run.book().cellcountsdic["Naturalkiller"], 2);
  vt::GameObject* cell = firstCell(run.book(), "naturalkiller");
  vt::Ref<vt::GameObject> victim = cell;
  vt::Engine& engine = run.engine();
  vt::GameObject& shot = *engine.instantiate("lianqiu_bullet", engine.find("antigen"));
  shot.transform().setPosition(cell->transform().position());
  run.frames(3);
  EXPECT_FALSE(victim);
  EXPECT_EQ(run.book().cellcountsdic["Naturalkiller"], 1);
  EXPECT_EQ(run.book().lostcounts["Naturalkiller"], 1);
  vt::GameObject* entry = engine.find(std::string(ImmuneRun::kContent) + "Naturalkiller");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->getComponent<Cellgenerator>()->currentalivecounts->text, "1");
}

TEST(ImmuneScenario, AFeverInTheBattleSpeedsUpEveryLivingCell) {
  ImmuneRun run("Stage1");
  run.noIncome();
  run.seconds(kSettle);
  raise(run, {"Macrophages", "Naturalkiller"});
  run.seconds(3.0);
  Thecelltable& book = run.book();
  ASSERT_EQ(book.aliveimcelllist.size(), 2u);
  auto rates = [&] {
    std::vector<float> out;
    for (const auto& ref : book.aliveimcelllist) {
      out.push_back(ref ? ref->getComponent<Specificcellfunction>()->speedrate : -1.0f);
    }
    return out;
  };
  // The temperature reaches the vital signs through the income cycle's hook: 40 degrees is a
  // speed rate of 40 x 0.5 - 18 = 2 on every cell, and back to 1 below 38.
  ASSERT_TRUE(book.ontempreture);
  book.ontempreture(40.0f);
  for (float rate : rates()) EXPECT_FLOAT_EQ(rate, 2.0f);
  book.ontempreture(39.0f);
  for (float rate : rates()) EXPECT_FLOAT_EQ(rate, 1.5f);
  book.ontempreture(36.5f);
  for (float rate : rates()) EXPECT_FLOAT_EQ(rate, 1.0f);
}

TEST(ImmuneScenario, ADendriticCellRaisedAtTheNodeTeachesItAMarkerAndBCellsFollow) {
  // The whole chain through the real panel and taps: raise a dendritic cell, let it seize a
  // staphylococcus twice, tap it and then the node to send it home, and raise a B cell from the
  // entry its marker unlocks, all within two minutes of battle.
  ImmuneRun run("Stage1");
  vt::Engine& engine = run.engine();
  run.seconds(kSettle);
  raise(run, {"Dendritic"});
  run.seconds(1.5);
  vt::GameObject* cell = firstCell(run.book(), "Dendritic");
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(engine.find(std::string(ImmuneRun::kContent) + "Bcell"), nullptr);
  run.play("0.05 click Canvas/Panel/immunecellpanel/close\n");
  run.seconds(0.6);
  ASSERT_FALSE(run.panelOpen());

  inertPathogen(run, "putao", beside(*cell, 0.2f, 0.0f));
  inertPathogen(run, "putao", beside(*cell, -0.15f, 0.1f));
  Dcellspciialfn& carrier = *cell->getComponent<Dcellspciialfn>();
  for (int f = 0; f < 30 * 60 && carrier.mhc.empty(); ++f) run.frames(1);
  ASSERT_EQ(carrier.mhc, "MHC_b_putao+common");
  EXPECT_TRUE(Globaldatas::mhclist.empty());

  // A tap on the carrier selects it; a tap on the node sends it home.
  vt::Vec3 at = vt::Camera::main()->worldToScreen(cell->transform().position());
  std::ostringstream tap;
  tap << "0.05 press " << at.x << ' ' << at.y << "\n0.1 release\n";
  run.play(tap.str() + run.tapLymph(0.4));
  run.seconds(0.6);
  EXPECT_FALSE(run.panelOpen());
  vt::Ref<vt::GameObject> dendritic = cell;
  for (int f = 0; f < 60 * 60 && Globaldatas::mhclist.empty(); ++f) run.frames(1);
  ASSERT_EQ(Globaldatas::mhclist, std::vector<std::string>{"MHC_b_putao+common"});
  run.seconds(1.0);
  EXPECT_FALSE(dendritic) << "the carrier leaves the battle once it has faded";

  run.openPanel();
  ASSERT_NE(engine.find(std::string(ImmuneRun::kContent) + "Bcell"), nullptr);
  raise(run, {"Bcell"});
  run.seconds(1.5);
  EXPECT_EQ(run.book().cellcountsdic["Bcell"], 1);
  // The new B cell fires at a staphylococcus, whose marker the node now knows.
  vt::GameObject* bcell = firstCell(run.book(), "Bcell");
  ASSERT_NE(bcell, nullptr);
  vt::Ref<vt::GameObject> target = &inertPathogen(run, "putao", beside(*bcell, 0.4f, 0.0f));
  // Pathogens are named by their type when they are born; this one is placed by hand. Stage1
  // breeds streptococci only, so no birth revives this one from the dead pool.
  target->setName("b_putao");
  run.seconds(4.0);
  EXPECT_FALSE(target->activeInHierarchy());
  EXPECT_LT(engine.time().time, 120.0);
}
