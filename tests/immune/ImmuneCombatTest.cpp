// Immune cells raised through the panel of a campaign stage; the checks reach into the cells,
// their detection areas and their projectiles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "control/themenus.h"
#include "core/Globaldatas.h"
#include "core/Language.h"
#include "core/utils.h"
#include "immune/Bbullet.h"
#include "immune/Cellgenerator.h"
#include "immune/Mbullets.h"
#include "immune/Nkillbullet.h"
#include "immune/Radarmonitor.h"
#include "immune/Specificcellfunction.h"
#include "immune/mcell.h"
#include "pathogens/Antigenmind.h"
#include "pathogens/Baseantiprt.h"
#include "platform/animation/Animator.h"
#include "platform/path/PathAgent.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "scenarios/ImmuneRun.h"

namespace {

// Each test runs on its own Stage1 with the panel already open, because gtest builds a new fixture
// for every test. A test that needs the panel shut has to close it first, and one that raises B
// cells has to teach the lymph node a marker beforehand, since their entry does not exist until
// then.
class ImmuneCombat : public testing::Test {
 protected:
  ImmuneCombat() : run("Stage1") {
    run.seconds(1.0);
    run.openPanel();
  }

  themenus& hud() { return *run.engine().find("Canvas")->getComponent<themenus>(); }

  // Presses plus on `entries` 0.1 s apart and waits until they are all raised.
  std::vector<vt::GameObject*> raise(const std::vector<std::string>& entries) {
    // One click is scripted per entry, the first at 0.1 s and the next at 0.2 s, so after two
    // entries t stands at 0.3.
    std::string script;
    double t = 0.1;
    for (const std::string& entry : entries) {
      script += ImmuneRun::click(t, entry, "addmore");
      t += 0.1;
    }
    // The size is taken before the clicks, so cells from an earlier call stay out of the result.
    // Callers count on new cells being appended in the order of the presses: cells[0] belongs to
    // the first entry.
    size_t before = run.book().aliveimcelllist.size();
    run.play(script);
    // Half a second is allowed per entry on top of the clicks and a margin: two entries wait 0.3 +
    // 1.0 + 0.2 = 1.5 s.
    run.seconds(t + 0.5 * static_cast<double>(entries.size()) + 0.2);
    std::vector<vt::GameObject*> cells;
    for (size_t k = before; k < run.book().aliveimcelllist.size(); ++k) {
      cells.push_back(run.book().aliveimcelllist[k].get());
    }
    // ASSERT macros need a function that returns void, so a wrong count is only recorded here and
    // the list is still handed back.
    EXPECT_EQ(cells.size(), entries.size());
    return cells;
  }

  // A still pathogen of template `path` that the detection areas see.
  vt::GameObject& pathogen(const char* path, vt::Vec3 at, const char* variation = "common") {
    vt::Engine& engine = run.engine();
    vt::GameObject& p = *engine.instantiate(path, engine.find("antigen"));
    // The kinematic body keeps the pathogen where the test puts it, and the collider gives a
    // detection area something to overlap. No frame runs before the position is set, so nothing
    // can meet the pathogen at its spawn place.
    p.addComponent<vt::Rigidbody2D>().setKinematic(true);
    p.addComponent<vt::CircleCollider2D>(0.1f);
    p.transform().setPosition(at);
    p.getComponent<Baseantiprt>()->varitiontype = variation;
    return p;
  }

  // Reads the cell's position at the moment of the call; a cell that drifts afterwards leaves the
  // point behind. The depth is set to 0 whatever the cell's own is.
  static vt::Vec3 beside(vt::GameObject& cell, float dx, float dy) {
    vt::Vec3 at = cell.transform().position();
    return {at.x + dx, at.y + dy, 0.0f};
  }

  ImmuneRun run;
};

// Teaches each case's markers to a fresh stage and compares the panel's entries, their marker
// texts and the global marker list. In the table every marker reaches the B entry, while the T
// entry appears only with an MHC_v or MHC_o marker and lists those alone; MHC_b markers leave it
// out.
TEST(ImmunePanelEntries, LearntMarkersAddTheBAndTEntries) {
  struct Case {
    std::vector<std::string> learnt;
    std::vector<std::string> entries;
    std::string bmarkers;
    std::string tmarkers;
  };
  const std::vector<std::string> three{"Macrophages", "Naturalkiller", "Dendritic"};
  // Order counts, because whole vectors are compared: the three entries that need no marker come
  // first, then Bcell at position 3 and Tcell at position 4.
  auto with = [&three](std::vector<std::string> more) {
    std::vector<std::string> all = three;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  const Case cases[] = {
      {{"MHC_b_lianqiu+common"}, with({"Bcell"}), "MHC_b_lianqiu+common", ""},
      {{"MHC_b_lianqiu+common", "MHC_v_liugan+aooc"},
       with({"Bcell", "Tcell"}),
       "MHC_b_lianqiu+common|MHC_v_liugan+aooc",
       "MHC_v_liugan+aooc"},
      {{"MHC_v_kesa+common"}, with({"Bcell", "Tcell"}), "MHC_v_kesa+common", "MHC_v_kesa+common"},
      {{"MHC_v_kesa+common", "MHC_b_putao+dgrst", "MHC_o_cancer+common"},
       with({"Bcell", "Tcell"}),
       "MHC_v_kesa+common|MHC_b_putao+dgrst|MHC_o_cancer+common",
       "MHC_v_kesa+common|MHC_o_cancer+common"},
      // A second announcement of the same marker changes nothing.
      {{"MHC_b_shuyi+common", "MHC_b_shuyi+common"}, with({"Bcell"}), "MHC_b_shuyi+common", ""},
  };
  for (const Case& c : cases) {
    // Each case starts a fresh stage.
    ImmuneRun fresh("Stage1");
    fresh.seconds(1.0);
    fresh.openPanel();
    themenus& menus = *fresh.engine().find("Canvas")->getComponent<themenus>();
    for (const std::string& marker : c.learnt) fresh.lymph().analyseMHCTogenerateBT(marker);
    std::vector<std::string> names;
    for (const auto& ref : menus.immunefactorylist) names.push_back(ref->name());
    EXPECT_EQ(names, c.entries) << c.learnt.back();
    auto text = [&menus](size_t position, const char* name) {
      return menus.immunefactorylist.at(position)->getComponent<Cellgenerator>()->textOf(name,
                                                                                         "mhc");
    };
    // The marker an entry is made with stands alone; later ones are appended after a "|".
    EXPECT_EQ(text(3, "Bcell"), c.bmarkers);
    // With MHC_b markers alone there are four entries and no position 4 to read.
    if (names.size() == 5) {
      EXPECT_EQ(text(4, "Tcell"), c.tmarkers);
    }
    // Drops repeats but keeps the order of first appearance, so the same marker announced twice
    // leaves one element. As the list compared is static, equality also demands that a new stage
    // starts it empty; markers left from the previous case would fail here.
    std::vector<std::string> unique;
    for (const std::string& m : c.learnt) {
      if (std::find(unique.begin(), unique.end(), m) == unique.end()) unique.push_back(m);
    }
    EXPECT_EQ(Globaldatas::mhclist, unique);
  }
}

TEST_F(ImmuneCombat, EntryTitlesFollowTheLanguage) {
  vt::GameObject* entry = hud().immunefactorylist.at(0).get();
  EXPECT_EQ(entry->getComponent<Cellgenerator>()->cellname->text, "Mcell |cost:5p");
  Language::setLanguage("CN");
  // The title is worked out when the entry is initialised, so the test initialises it again after
  // switching the language.
  entry->getComponent<Cellgenerator>()->propertyInit("Macrophages", 0, 0, "");
  EXPECT_EQ(entry->getComponent<Cellgenerator>()->cellname->text, "M\u7EC6\u80DE |cost:5p");
  // The language is static and would carry over into later tests. EXPECT does not end the test on
  // failure, so this line is reached even when a title is wrong.
  Language::setLanguage("EN");
}

TEST_F(ImmuneCombat, ANewMarkerShrinksTheBAndTRadarsAndRegrowsThemHalfASecondLater) {
  // Must come before raise(), which clicks the Bcell entry that this first marker creates. The
  // macrophage is raised as a control: its radar has to keep its scale of 1.
  run.lymph().analyseMHCTogenerateBT("MHC_v_kesa+common");
  std::vector<vt::GameObject*> cells = raise({"Bcell", "Macrophages"});
  vt::GameObject* radar = cells[0]->findChild("Radar");
  vt::GameObject* other = cells[1]->findChild("Radar");
  EXPECT_FLOAT_EQ(radar->transform().localScale().x, 3.7f);
  // A different marker from the first, since a repeated one counts as nothing new. No frame runs
  // before the next check, so the shrinking has to happen inside this call.
  run.lymph().analyseMHCTogenerateBT("MHC_v_liugan+common");
  EXPECT_FLOAT_EQ(radar->transform().localScale().x, 0.1f);
  EXPECT_FLOAT_EQ(other->transform().localScale().x, 1.0f);
  // The two waits bracket the half second: at 0.45 s the radar is still small, at 0.55 s it is
  // back to full size.
  run.seconds(0.45);
  EXPECT_FLOAT_EQ(radar->transform().localScale().x, 0.1f);
  run.seconds(0.1);
  EXPECT_FLOAT_EQ(radar->transform().localScale().x, 3.7f);
  EXPECT_FLOAT_EQ(radar->transform().localScale().y, 3.7f);
}

TEST_F(ImmuneCombat, SpeedRateSetsCellAndProjectileSpeeds) {
  run.lymph().analyseMHCTogenerateBT("MHC_v_hiv+common");
  std::vector<vt::GameObject*> cells = raise({"Naturalkiller", "Macrophages", "Bcell"});
  // Each agent gets its kind's speed from the Cellpropertys table times the rate: 1 x 2 for the
  // natural killer, 0.5 x 2 for the macrophage and 0.8 x 2 for the B cell.
  run.book().changeImmuneCellSpeed(2.0f);
  EXPECT_FLOAT_EQ(cells[0]->getComponent<vt::PathAgent>()->maxSpeed, 2.0f);
  EXPECT_FLOAT_EQ(cells[1]->getComponent<vt::PathAgent>()->maxSpeed, 1.0f);
  EXPECT_FLOAT_EQ(cells[2]->getComponent<vt::PathAgent>()->maxSpeed, 1.6f);
  // An antibody then closes in at 1.0 unit per second.
  vt::GameObject& target = pathogen("hiv", beside(*cells[2], 3.0f, 0.0f));
  // The target is handed to the cell directly, so the shot does not wait for the detection area to
  // notice it. From 3 units away the antibody is still in flight when it is measured.
  cells[2]->getComponent<Specificcellfunction>()->enemyListner(&target);
  run.frames(2);
  std::vector<Bbullet*> shots = cells[2]->getComponentsInChildren<Bbullet>();
  // Fatal, because shots[0] is used below.
  ASSERT_EQ(shots.size(), 1u);
  // Its own steps, without the drift of the cell it hangs under.
  vt::Vec3 before = shots[0]->transform().localPosition();
  run.frames(30);
  EXPECT_FLOAT_EQ(shots[0]->speed, 1.0f);
  vt::Vec3 after = shots[0]->transform().localPosition();
  // Thirty frames at 60 a second are 0.5 s, which at 1.0 unit per second makes 0.5 units. The
  // tolerance is a little more than one frame's step of 1/60 unit.
  EXPECT_NEAR(std::hypot(after.x - before.x, after.y - before.y), 0.5f, 0.02f);
}

TEST_F(ImmuneCombat, NaturalKillerAtSpeedRateTwoKillsHalfASecondAfterTheCatch) {
  std::vector<vt::GameObject*> cells = raise({"Naturalkiller"});
  run.book().changeImmuneCellSpeed(2.0f);
  // The pathogen is read again after its death. That works because a killed pathogen is switched
  // off and parked, not destroyed, and the loop below takes its going inactive as the moment of
  // the kill.
  vt::Ref<vt::GameObject> bug = &pathogen("hiv", beside(*cells[0], 0.3f, 0.0f));
  // A negative time means the event has not been seen yet; both stay so if nothing happens within
  // the 120 frames, or 2 s, and the assertions after the loop then fail.
  double caught = -1.0;
  double killed = -1.0;
  for (int f = 0; f < 120 && killed < 0.0; ++f) {
    run.frames(1);
    for (Nkillbullet* shot : cells[0]->getComponentsInChildren<Nkillbullet>()) {
      // The check on caught keeps the time of the first frame with a catch; without it the time
      // would move on with every frame the pathogen is held.
      if (shot->thegb && caught < 0.0) {
        caught = run.engine().time().time;
        EXPECT_FLOAT_EQ(shot->freezintime, 0.5f);
        EXPECT_EQ(shot->antiname, "v_hiv");
      }
    }
    if (caught >= 0.0 && !bug->activeInHierarchy()) killed = run.engine().time().time;
  }
  ASSERT_GE(caught, 0.0);
  ASSERT_GE(killed, 0.0);
  // The tolerance covers just over two frames, since both moments are seen only at frame steps.
  EXPECT_NEAR(killed - caught, 0.5, 0.04);
}

TEST_F(ImmuneCombat, ATentacleThatNeverDrawsBackLetsItsPathogenGoAfterThreeSeconds) {
  std::vector<vt::GameObject*> cells = raise({"Macrophages"});
  vt::GameObject& bug = pathogen("hiv", beside(*cells[0], 0.5f, 0.0f));
  Mbullets* tentacle = nullptr;
  // Stepping one frame at a time finds the grab on the frame it shows. The pointer is fetched anew
  // each frame and cleared when no tentacle is out, so it never refers to one from an earlier
  // frame.
  for (int f = 0; f < 60 && !(tentacle && tentacle->thegb); ++f) {
    run.frames(1);
    std::vector<Mbullets*> out = cells[0]->getComponentsInChildren<Mbullets>();
    tentacle = out.empty() ? nullptr : out.front();
  }
  ASSERT_TRUE(tentacle && tentacle->thegb);
  // Its animation holds still from now on and never signals.
  tentacle->gameObject().getComponent<vt::Animator>()->speed = 0.0f;
  // The loop below needs a reference that turns false once the tentacle is gone; a raw pointer
  // could not tell.
  vt::Ref<vt::GameObject> held = tentacle->gameObject();
  Baseantiprt& b = *bug.getComponent<Baseantiprt>();
  // While held, the pathogen carries the instance id of the cell that claimed it and, two frames
  // on, has its collider off. Letting go has to undo both, which the last checks look for.
  EXPECT_EQ(b.mcellmarkedid, cells[0]->instanceId());
  run.frames(2);
  EXPECT_FALSE(bug.getComponent<vt::Collider2D>()->enabled());
  // Check on the frame it ends, before the free cell fires again.
  int frames = 0;
  // The cap of 240 frames, or 4 s, turns a tentacle that never lets go into a failure instead of
  // an endless loop.
  while (held && frames < 240) {
    run.frames(1);
    ++frames;
  }
  EXPECT_FALSE(held);
  // Three seconds after it was fired, a little less after the grab.
  EXPECT_GT(frames / 60.0, 2.5);
  // Together with the line above this means more than 150 and fewer than 180 frames.
  EXPECT_LT(frames / 60.0, 3.0);
  EXPECT_TRUE(bug.activeInHierarchy());
  EXPECT_EQ(b.mcellmarkedid, 0);
  EXPECT_TRUE(bug.getComponent<vt::Collider2D>()->enabled());
}

// A detection area hears stays only while its cell can act on them: a B or T cell's never,
// a macrophage's not while its tentacle is out; the tentacle gone, the area hears again and the
// cell fires at a pathogen still in reach.
TEST_F(ImmuneCombat, ADetectionAreaHearsStaysOnlyWhileItsCellCanAct) {
  run.lymph().analyseMHCTogenerateBT("MHC_v_hiv+common");
  std::vector<vt::GameObject*> cells = raise({"Macrophages", "Bcell", "Tcell"});
  auto radar = [](vt::GameObject* cell) {
    return cell->findChild("Radar")->getComponent<Radarmonitor>();
  };
  EXPECT_FALSE(radar(cells[1])->listensForStays());
  EXPECT_FALSE(radar(cells[2])->listensForStays());
  Specificcellfunction& macrophage = *cells[0]->getComponent<Specificcellfunction>();
  EXPECT_TRUE(radar(cells[0])->listensForStays());
  pathogen("hiv", beside(*cells[0], 0.5f, 0.0f));
  pathogen("hiv", beside(*cells[0], -0.5f, 0.0f));
  for (int f = 0; f < 60 && !macrophage.bullet; ++f) run.frames(1);
  ASSERT_TRUE(macrophage.bullet);
  vt::Ref<vt::GameObject> first = macrophage.bullet;
  run.frames(2);
  EXPECT_FALSE(radar(cells[0])->listensForStays());
  int frames = 0;
  while (first && frames < 240) {
    run.frames(1);
    ++frames;
    EXPECT_EQ(radar(cells[0])->listensForStays(), first == nullptr || macrophage.bullet != first);
  }
  ASSERT_FALSE(first);
  for (int f = 0; f < 10 && !macrophage.bullet; ++f) run.frames(1);
  EXPECT_TRUE(macrophage.bullet);
}

TEST_F(ImmuneCombat, QueuedTargetsAreFiredAtAPaceOfOnePerThreeTenthsOldestFirst) {
  run.lymph().analyseMHCTogenerateBT("MHC_v_hiv+common");
  std::vector<vt::GameObject*> cells = raise({"Bcell", "Bcell"});
  std::vector<vt::Ref<vt::GameObject>> bugs;
  for (int k = 0; k < 3; ++k) {
    // The three wait 0.9 below the first cell, at 0.2, 0.3 and 0.4 to its right. Raising them by
    // 0.7 leaves them 0.2 below it, so even the furthest is then about 0.45 away.
    bugs.emplace_back(
        &pathogen("hiv", beside(*cells[0], 0.2f + 0.1f * static_cast<float>(k), -0.9f)));
  }
  // Out of reach for now; then all three step in together.
  run.frames(2);
  for (const auto& bug : bugs) {
    vt::Vec3 at = bug->transform().position();
    bug->transform().setPosition({at.x, at.y + 0.7f, 0.0f});
  }
  std::vector<std::pair<double, vt::GameObject*>> shots;
  std::set<int> seen;
  // Ninety frames are 1.5 s, ample for three shots 0.3 s apart and long enough for an unwanted
  // fourth to show up.
  for (int f = 0; f < 90; ++f) {
    run.frames(1);
    for (Bbullet* shot : cells[0]->getComponentsInChildren<Bbullet>()) {
      // An antibody lives for many frames, so its instance id is remembered and only its first
      // sighting is recorded with time and target.
      if (seen.insert(shot->gameObject().instanceId()).second) {
        shots.emplace_back(run.engine().time().time, shot->targets.get());
      }
    }
  }
  ASSERT_EQ(shots.size(), 3u);
  // The pathogens arrive on the same frame, so the order expected is the one in which they were
  // created.
  for (size_t k = 0; k < 3; ++k) EXPECT_EQ(shots[k].second, bugs[k].get()) << k;
  EXPECT_NEAR(shots[1].first - shots[0].first, 0.3, 0.04);
  EXPECT_NEAR(shots[2].first - shots[1].first, 0.3, 0.04);
  // The second B cell left them alone: each was marked by the first.
  EXPECT_TRUE(cells[1]->getComponentsInChildren<Bbullet>().empty());
}

}  // namespace

namespace {

TEST_F(ImmuneCombat, ASecondTapOnTheNodeClosesThePanelAndReleasesTheLocks) {
  // The fixture has opened the panel, so the first tap here is the closing one; with a shut panel
  // the same tap would open it and the test would prove nothing.
  ASSERT_TRUE(run.panelOpen());
  EXPECT_EQ(Globaldatas::currentwindowtype, "cells");
  // The node shown above the panel, where a tap finds it whatever the panel covers.
  vt::Camera& camera = *vt::Camera::main();
  vt::Vec3 at = camera.transform().position();
  camera.transform().setPosition({at.x, at.y - 8.0f, at.z});
  run.play(run.tapLymph(0.05));
  run.frames(10);
  EXPECT_FALSE(run.panelOpen());
  EXPECT_EQ(Globaldatas::currentwindowtype, "close");
  // The panel and window type are checked ten frames after the tap, but the move lock and the
  // build flag only after another 0.3 s.
  run.seconds(0.3);
  EXPECT_EQ(Globaldatas::unablecellmove, "");
  EXPECT_FALSE(run.lymph().inbuild);
  // And the next tap opens it again.
  run.play(run.tapLymph(0.05));
  run.frames(10);
  EXPECT_TRUE(run.panelOpen());
  EXPECT_TRUE(run.lymph().inbuild);
}

// Every case presses the node at 0.02 s and differs only in what follows. The tap lets go after
// 0.05 s, the hold after 0.88 s; the drag slides 160 pixels away, and the pinch adds a second
// finger and spreads from about 144 to 206 pixels.
TEST(LymphNodeTap, OnlyATapOpensThePanelNotADragPinchOrHoldThatStartsOnTheNode) {
  // Pixels from the node's screen point.
  auto from = [](vt::Vec3 at, float dx, float dy) {
    std::ostringstream out;
    out << at.x + dx << ' ' << at.y + dy;
    return out.str();
  };
  struct Case {
    const char* gesture;
    // A function and not a fixed string, because the node's screen point is known only once the
    // case's own stage is up.
    std::function<std::string(vt::Vec3)> after;  // what follows the press on the node
    bool opens;
  };
  const Case cases[] = {
      {"tap", [](vt::Vec3) { return std::string("0.07 release\n"); }, true},
      {"drag",
       [&](vt::Vec3 n) {
         return "0.04 move " + from(n, 60, 0) + "\n0.06 move " + from(n, 160, 0) +
                "\n0.1 release\n";
       },
       false},
      {"pinch",
       [&](vt::Vec3 n) {
         return "0.04 touches " + from(n, 0, 0) + " " + from(n, 120, 80) + "\n0.1 touches " +
                from(n, -20, 0) + " " + from(n, 160, 100) + "\n0.15 lift\n0.16 release\n";
       },
       false},
      {"hold", [](vt::Vec3) { return std::string("0.9 release\n"); }, false},
  };
  for (const Case& c : cases) {
    ImmuneRun run("Stage1");
    run.seconds(1.0);
    vt::Vec3 node =
        vt::Camera::main()->worldToScreen(run.engine().find("lymph")->transform().position());
    run.play("0.02 press " + from(node, 0, 0) + "\n" + c.after(node));
    // Outlasts the longest gesture, the hold released at 0.9 s, by 0.3 s.
    run.seconds(1.2);
    EXPECT_EQ(run.panelOpen(), c.opens) << c.gesture;
  }
}

TEST_F(ImmuneCombat, AnMcellIsSelectedByAPressOnItAndMovedByAPressElsewhere) {
  vt::Engine& engine = run.engine();
  // The fixture leaves the panel open. It is closed, with half a second to settle, before the
  // presses meant for the cell and the ground are sent.
  run.play("0.05 click Canvas/Panel/immunecellpanel/close\n");
  run.seconds(0.5);
  vt::Vec3 node = engine.find("lymph")->transform().position();
  vt::GameObject& cell = engine.createObject("mc");
  cell.transform().setPosition({node.x - 2.0f, node.y + 1.0f, 0.0f});
  cell.addComponent<vt::Rigidbody2D>().setKinematic(true);
  cell.addComponent<vt::CircleCollider2D>(0.3f).isTrigger = true;
  mcell& behaviour = cell.addComponent<mcell>();
  run.frames(2);
  vt::Camera& camera = *vt::Camera::main();
  // Presses are given in screen points, so both places are converted first: the cell itself and a
  // free spot 4 units below it.
  vt::Vec3 on = camera.worldToScreen(cell.transform().position());
  vt::Vec3 free = camera.worldToScreen({node.x - 2.0f, node.y - 3.0f, 0.0f});
  std::ostringstream script;
  script << "0.05 press " << on.x << ' ' << on.y << "\n0.1 release\n"
         << "0.3 press " << free.x << ' ' << free.y << "\n0.35 release\n";
  run.play(script.str());
  // Stops between the two presses, after the release at 0.1 s and before the press at 0.3 s, to
  // see the cell selected but not yet sent off.
  run.seconds(0.2);
  EXPECT_TRUE(behaviour.isselected);
  EXPECT_TRUE(behaviour.mark);
  // Ends at 0.5 s, only 0.2 s after the second press, so the cell has to cover its 4 units almost
  // at once.
  run.seconds(0.3);
  EXPECT_NEAR(cell.transform().position().x, node.x - 2.0f, 0.05f);
  EXPECT_NEAR(cell.transform().position().y, node.y - 3.0f, 0.05f);
}

}  // namespace

namespace {

TEST_F(ImmuneCombat, AnIntelligentStreptococcusThatEntersADetectionAreaRunsToAKindlingPoint) {
  std::vector<vt::GameObject*> cells = raise({"Macrophages"});
  const std::vector<vt::Vec3>& points = utils::kindlingpoints();
  ASSERT_FALSE(points.empty());
  vt::Engine& engine = run.engine();
  vt::GameObject& bug = *engine.instantiate("lianqiu", engine.find("antigen"));
  // Out of reach while it becomes intelligent, then into the macrophage's area.
  bug.transform().setPosition(beside(*cells[0], 3.0f, 0.0f));
  run.frames(1);
  Baseantiprt& b = *bug.getComponent<Baseantiprt>();
  // Written after one frame has run, so the start-up of the new pathogen cannot overwrite these
  // values.
  b.varitiontype = "intelligent";
  b.mystate = "";
  vt::PathAgent& agent = *bug.getComponent<vt::PathAgent>();
  // Switched off by hand, so finding it on again later shows that entering the area set the
  // pathogen running.
  agent.canMove = false;
  bug.transform().setPosition(beside(*cells[0], 0.45f, 0.0f));
  run.frames(3);
  EXPECT_TRUE(agent.canMove);
  vt::Vec3 to = agent.destination();
  // The destination must match one of the points in x and y; depth is ignored.
  bool kindling = std::any_of(points.begin(), points.end(), [&to](const vt::Vec3& p) {
    return std::abs(p.x - to.x) < 1e-4f && std::abs(p.y - to.y) < 1e-4f;
  });
  EXPECT_TRUE(kindling) << to.x << "," << to.y;
}

}  // namespace
