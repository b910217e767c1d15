/*
 * Follows viruses from their start through the search for a host, the walk, the stay inside, the
 * batch of children and the death of the host. One call of process() is one command step, and what
 * it does depends on whether the virus has a host, has reached it and is already building. Virus
 * and organ cell point at each other through host and parasite, and the cell's istarget and
 * isinfected flags keep other viruses away, so both sides must change together. The runner tests
 * check who receives an order at all.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "body/Livercontroller.h"
#include "core/Finder.h"
#include "core/Globaldatas.h"
#include "pathogens/Livervirusact.h"
#include "pathogens/VriusGenerality.h"
#include "pathogens/liuganact.h"
#include "pathogens/virusRunner.h"
#include "platform/path/PathAgent.h"
#include "platform/render/SpriteRenderer.h"
#include "support/PathogenFixture.h"

namespace {

// Keys of the commander's lists of living and pooled antigens, for "v_yigan" and "v_liugan".
constexpr int kHepatitis = 2;
constexpr int kInfluenza = 4;
// Between the liver and the stomach, inside the body.
constexpr vt::Vec3 kNearLiver{1.0f, -15.0f, 0.0f};

class VriusGeneralityTest : public PathogenFixture {
 protected:
  void SetUp() override { build(); }

  static VriusGenerality& vg(vt::GameObject& virus) {
    return *virus.getComponent<VriusGenerality>();
  }
  virusRunner& runner() { return *engine.find("antigen")->getComponent<virusRunner>(); }
  const std::vector<vt::Ref<vt::GameObject>>& liverCells() {
    return Finder::Setlvctler()->livercellslist;
  }
  // Puts `virus` inside `host`, as a virus that has arrived there.
  static void enter(vt::GameObject& virus, vt::GameObject& host) {
    // Both sides of the link are written, as the later steps read either one. The virus stays
    // active here; a test that needs it hidden has to run a step or set its state.
    vg(virus).host = &host;
    vg(virus).reachhost = true;
    Baseorgancell& cell = *host.getComponent<Baseorgancell>();
    cell.istarget = true;
    cell.isinfected = true;
    cell.parasite = &virus;
  }
  int alive(int index) { return static_cast<int>(mind().antigenlists[index].size()); }
  int pooled(int index) { return static_cast<int>(mind().diedantilists[index].size()); }
  static bool shown(vt::GameObject& virus) {
    // A virus can be active and still not drawn, so both conditions are needed.
    return virus.activeSelf() && virus.getComponent<vt::SpriteRenderer>()->visible;
  }
};

TEST_F(VriusGeneralityTest, StartTakesTheTypeTheCommanderTheTemplateAndTheHomeHosts) {
  vt::GameObject& virus = spawn("vyigan", kNearLiver);
  VriusGenerality& v = vg(virus);
  EXPECT_EQ(v.specialname, "v_yigan");
  EXPECT_EQ(v.atmd.get(), &mind());
  EXPECT_EQ(v.theresults, engine.resources().findTemplate("vyigan"));
  // Hepatitis gets its candidate hosts once, at the start, in contrast to influenza, whose list
  // stays empty until a search.
  EXPECT_EQ(v.templiverlist.size(), liverCells().size());
  EXPECT_EQ(v.virusstate, "standingby");
  EXPECT_EQ(v.hosttype, "organcell");
  EXPECT_TRUE(mind().antigenlists[kHepatitis].contains(virus.instanceId()));
  EXPECT_EQ(runner().antidic.find("common")->size(), 1u);
}

TEST_F(VriusGeneralityTest, TwoVirusesNeverPickTheSameHostAndAnArrivalHidesTheVirusInside) {
  vt::GameObject& first = spawn("vyigan", kNearLiver);
  vt::GameObject& second = spawn("vyigan", kNearLiver);
  // The calls run one after the other: the first marks its host with istarget, so the second
  // passes over cell 0 and takes cell 1.
  vg(first).process();
  vg(second).process();
  ASSERT_TRUE(vg(first).host && vg(second).host);
  EXPECT_NE(vg(first).host.get(), vg(second).host.get());
  // Hosts are taken in list order.
  EXPECT_EQ(vg(first).host.get(), liverCells()[0].get());
  EXPECT_EQ(vg(second).host.get(), liverCells()[1].get());
  EXPECT_EQ(vg(first).instruct, "pathfinding");
  EXPECT_TRUE(vg(first).host->getComponent<Baseorgancell>()->istarget);

  // The walk ends inside the host: infected, the virus hidden and waiting for its orders.
  seconds(40.0);
  for (vt::GameObject* virus : {&first, &second}) {
    Baseorgancell& host = *vg(*virus).host->getComponent<Baseorgancell>();
    EXPECT_TRUE(vg(*virus).reachhost);
    EXPECT_TRUE(host.isinfected);
    EXPECT_EQ(host.parasite.get(), virus);
    EXPECT_EQ(vg(*virus).virusstate, "insidewaitingorder");
    EXPECT_FALSE(virus->activeSelf());
    EXPECT_EQ(base(*virus).sleeptype, "incell");
  }
}

TEST_F(VriusGeneralityTest, ABatchBringsTwoChildrenOverOneSecondThenBurstsTheHost) {
  vt::GameObject& mother = spawn("vyigan", kNearLiver);
  vt::GameObject& host = *liverCells()[5].get();
  // The mother stands where her host is, because the children are born around her and measured
  // against the host's position below.
  mother.transform().setPosition(host.transform().position());
  enter(mother, host);
  int liver = Globaldatas::aliveLiverCellCounts;
  vg(mother).process();
  EXPECT_TRUE(vg(mother).buildingstart);
  EXPECT_TRUE(shown(mother));
  // 60 frames make one second, so 29 and then 31 frames bracket the first birth at 0.5 s, and the
  // last 29 bring the total to 60, when the second child comes.
  frames(29);
  EXPECT_EQ(alive(kHepatitis), 1);
  frames(2);
  EXPECT_EQ(alive(kHepatitis), 2);
  frames(29);
  // The second child comes at 1 s; the mother dies with her host.
  EXPECT_EQ(alive(kHepatitis), 2);
  EXPECT_EQ(pooled(kHepatitis), 1);
  EXPECT_TRUE(mind().diedantilists[kHepatitis].contains(mother.instanceId()));
  Baseorgancell& cell = *host.getComponent<Baseorgancell>();
  EXPECT_TRUE(cell.iskilled);
  EXPECT_EQ(cell.killcategory, "byvirus");
  EXPECT_EQ(Globaldatas::aliveLiverCellCounts, liver - 1);
  // Born within 0.05 of the mother, then pushed apart a little by their bodies.
  for (const auto& [id, child] : mind().antigenlists[kHepatitis]) {
    vt::Vec3 at = child->transform().position();
    vt::Vec3 from = host.transform().position();
    EXPECT_LE(std::abs(at.x - from.x), 0.25f);
    EXPECT_LE(std::abs(at.y - from.y), 0.25f);
    EXPECT_EQ(child->name(), "v_yigan");
    EXPECT_TRUE(child->activeSelf());
  }

  // The next birth revives the mother from the pool, reset for a new life.
  vt::GameObject& other = *mind().antigenlists[kHepatitis].first().second.get();
  vt::GameObject& host2 = *liverCells()[9].get();
  enter(other, host2);
  vg(other).process();
  // 0.6 s takes in the birth at 0.5 s but not the one at 1 s. The pool holds just the first
  // mother, so this birth has to reuse her.
  seconds(0.6);
  EXPECT_TRUE(mother.activeSelf());
  EXPECT_TRUE(mind().antigenlists[kHepatitis].contains(mother.instanceId()));
  // Leftovers of the former life would break the new one: a set buildingstart would look like a
  // running batch, and an old host would tie her to a dead cell.
  EXPECT_FALSE(vg(mother).buildingstart);
  EXPECT_FALSE(vg(mother).host);
  EXPECT_EQ(vg(mother).virusstate, "standingby");
  EXPECT_EQ(vg(mother).callbackcounts, 0);
}

TEST_F(VriusGeneralityTest, AtTheCapNoBatchStartsButSearchesGoOn) {
  vt::GameObject& inside = spawn("vyigan", kNearLiver);
  vt::GameObject& outside = spawn("vyigan", kNearLiver);
  enter(inside, *liverCells()[3].get());
  setAlive(kHepatitis, VriusGenerality::MAX_virus);
  for (int i = 0; i < 10; ++i) {
    // Repeated steps show that a refused batch leaves nothing behind: the virus neither starts
    // building nor comes out of hiding.
    vg(inside).process();
    EXPECT_FALSE(vg(inside).buildingstart);
    EXPECT_FALSE(inside.activeSelf()) << "it stays hidden without orders";
  }
  vg(outside).process();
  EXPECT_TRUE(vg(outside).host);
  EXPECT_EQ(vg(outside).virusstate, "standingby");
  EXPECT_EQ(vg(outside).instruct, "pathfinding");
  // A batch already pending drops the births that find the type at its cap, and still ends.
  setAlive(kHepatitis, 0);
  // setAlive(kHepatitis, 0) has emptied the list, so the virus is entered again before its step.
  mind().addAntigen(&inside, "v_yigan");
  vg(inside).process();
  ASSERT_TRUE(vg(inside).buildingstart);
  setAlive(kHepatitis, VriusGenerality::MAX_virus);
  // 1.1 s covers both birth times. The count stays at the cap because each birth is dropped, yet
  // the end of the batch still kills the host.
  seconds(1.1);
  EXPECT_EQ(alive(kHepatitis), VriusGenerality::MAX_virus);
  EXPECT_TRUE(liverCells()[3]->getComponent<Baseorgancell>()->iskilled);
}

TEST_F(VriusGeneralityTest, AVirusWhoseHostDiesLeavesItAtItsNextStepWhateverTheCause) {
  struct Case {
    const char* cause;
    // Whether the death itself brings the virus back into play.
    bool releasedAtOnce;
  };
  for (const Case& c :
       {Case{"bycell", true}, Case{"bybullet", false}, Case{"", false}, Case{"byvirus", false}}) {
    SCOPED_TRACE(c.cause);
    vt::GameObject& virus = spawn("vyigan", kNearLiver);
    // A host that earlier cases left alone.
    vt::GameObject* free = nullptr;
    // Viruses from earlier cases have taken new hosts, so cells that are targeted, infected or
    // dead are skipped to keep the cases apart.
    for (const auto& cell : vg(virus).templiverlist) {
      Baseorgancell& oc = *cell->getComponent<Baseorgancell>();
      if (!oc.istarget && !oc.iskilled && !oc.isinfected) {
        free = cell.get();
        break;
      }
    }
    ASSERT_NE(free, nullptr);
    virus.transform().setPosition(free->transform().position());
    enter(virus, *free);
    // Hides the virus inside its host, which enter() does not do. Without it the check of
    // releasedAtOnce would find the virus active in any case.
    vg(virus).setCurrentVirusState("byprocess");
    ASSERT_FALSE(virus.activeSelf());
    free->getComponent<Baseorgancell>()->lifeController(true, c.cause);
    // Only "bycell" wakes the virus during the death itself. After the other causes it stays
    // hidden until its next step finds the host dead.
    EXPECT_EQ(virus.activeSelf(), c.releasedAtOnce);
    vg(virus).process();
    EXPECT_TRUE(shown(virus));
    EXPECT_NE(vg(virus).host.get(), free);
    EXPECT_TRUE(vg(virus).host) << "it went for a new host";
    EXPECT_EQ(vg(virus).instruct, "pathfinding");
  }
}

TEST_F(VriusGeneralityTest, InfluenzaSearchesTheLungsWhileRareAndItsTargetOrganWhenAooc) {
  vt::GameObject& flu = spawn("liugan", {0.5f, -6.0f, 0.0f});
  liuganact& act = *flu.getComponent<liuganact>();
  EXPECT_TRUE(act.templiverlist.empty()) << "influenza chooses its hosts at each search";
  // With a single influenza virus alive the type is rare, and twenty random searches must all stay
  // within the lungs.
  for (int i = 0; i < 20; ++i) {
    act.findHost();
    ASSERT_TRUE(act.host);
    EXPECT_TRUE(act.host->compareTag("lungcell"));
  }
  // Common enough, the stomach and the intestine are searched too.
  setAlive(kInfluenza, 100);
  std::vector<std::string> seen;
  // The organ varies from search to search, so 60 searches gather the distinct tags; lungs,
  // stomach and intestine make the three expected.
  for (int i = 0; i < 60; ++i) {
    act.findHost();
    if (act.host && std::find(seen.begin(), seen.end(), act.host->tag()) == seen.end())
      seen.push_back(act.host->tag());
  }
  EXPECT_EQ(seen.size(), 3u);
  // An "aooc" influenza virus looks only at its target organ.
  base(flu).varitiontype = "aooc";
  base(flu).aooclist = mind().heartcelllist;
  for (int i = 0; i < 20; ++i) {
    act.findHost();
    ASSERT_TRUE(act.host);
    EXPECT_TRUE(act.host->compareTag("heartcell"));
  }
}

TEST_F(VriusGeneralityTest, TheRunnerLetsOneVirusPerRosterActAndLeavesTheHomeRosterOut) {
  vt::GameObject& common = spawn("vyigan", kNearLiver);
  // Spawned with false and filled in before the next frame, since the roster a virus joins follows
  // from its varitiontype and aooctype.
  vt::GameObject& heart = spawn("vyigan", kNearLiver, false);
  base(heart).varitiontype = "aooc";
  base(heart).aooctype = "heartcell";
  base(heart).aooclist = mind().heartcelllist;
  frames(1);
  vt::GameObject& liver = spawn("vyigan", kNearLiver, false);
  base(liver).varitiontype = "aooc";
  base(liver).aooctype = "livercell";
  base(liver).aooclist = liverCells();
  frames(1);
  EXPECT_EQ(runner().antidic.find("heartcell")->size(), 1u);
  EXPECT_EQ(runner().antidic.find("livercell")->size(), 1u);

  // The commander's order for the reserved type reaches nobody.
  mind().sendDifferentOrders(1);
  EXPECT_FALSE(vg(common).host || vg(heart).host || vg(liver).host);
  // Called directly on the runner, past the commander, so one virus of each roster acts in this
  // single call.
  runner().runTheProcess("v_yigan");
  EXPECT_TRUE(vg(common).host);
  ASSERT_TRUE(vg(heart).host);
  EXPECT_TRUE(vg(heart).host->compareTag("heartcell"));
  // The hepatitis B virus's own organ is not commanded through its roster.
  EXPECT_FALSE(vg(liver).host);

  // Killed on its way, a virus leaves its roster and frees the host it was going to.
  Baseorgancell& target = *vg(heart).host->getComponent<Baseorgancell>();
  EXPECT_TRUE(target.istarget);
  mind().killAntigen(&heart, "");
  EXPECT_TRUE(runner().antidic.find("heartcell")->empty());
  // Were istarget left set, the cell would be passed over by later searches although no virus is
  // on its way to it.
  EXPECT_FALSE(target.istarget);
}

TEST_F(VriusGeneralityTest, TheHomeRostersOfEachType) {
  struct Case {
    const char* type;
    std::vector<std::string> home;
  };
  const std::vector<Case> cases{
      {"v_kesa", {"intestinecell"}},
      {"v_yigan", {"livercell"}},
      {"v_kuangquan", {"wordcell_sportscell_viewcell_mindcell_feelingcell"}},
      {"v_liugan", {"lungcell", "stocell", "intestinecell"}},
      {"v_hiv", {}},
  };
  // A default roster already holds the keys, so each type is tried against each of them: listed
  // keys must be home, the others not. For "v_hiv" the list is empty and no key may count as home.
  PathogenRoster keys;
  for (const Case& c : cases) {
    for (const auto& [key, list] : keys.entries()) {
      bool home = std::find(c.home.begin(), c.home.end(), key) != c.home.end();
      EXPECT_EQ(virusRunner::isHomeKey(c.type, key), home) << c.type << " " << key;
    }
  }
}

}  // namespace
