/*
 * Checks what the death and rebirth of an organ cell do to the rest of the body. A test builds an
 * OrganBody, steps it so that cells register with their controllers, then calls lifeController or
 * reBorn on a cell. The results are read from the alive counts in Globaldatas and the brain, from
 * the log of controller evaluations and from a hidden virus set as the cell's parasite. The order
 * inside the call matters as much as the result, so one test uses an observer to record the state
 * while controllers run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "body/OrganBody.h"
#include "body/Testvirus.h"
#include "pathogens/Baseantiprt.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using bodytest::OrganBody;
using bodytest::Testvirus;
using CellList = std::vector<vt::Ref<vt::GameObject>>;

// A hidden virus object (inactive and invisible, as a virus inside its host is) that a cell can
// name as its parasite.
vt::GameObject& hiddenVirus(OrganBody& body, const std::string& name) {
  // The name serves both as the object's name and as the argument of Baseantiprt, so a test picks
  // the kind of virus by it. Object and sprite are hidden separately, which lets a test see
  // whether a release undoes both.
  vt::GameObject& virus = body.engine.createObject(name);
  virus.addComponent<Baseantiprt>(name);
  virus.addComponent<Testvirus>();
  virus.addComponent<vt::SpriteRenderer>().visible = false;
  virus.setActive(false);
  return virus;
}

// Reads the renderer alone, not whether the object is active. The object must have a
// SpriteRenderer, as the pointer is used without a test.
bool spriteShown(const vt::GameObject& virus) {
  const auto* picture = virus.getComponent<vt::SpriteRenderer>();
  return picture->visible && picture->enabled();
}

// Turns the handles into plain pointers in list order, so that a comparison also catches a wrong
// order, a duplicate or a handle that reads as none.
std::vector<vt::GameObject*> objects(const CellList& list) {
  std::vector<vt::GameObject*> out;
  for (const auto& ref : list) out.push_back(ref.get());
  return out;
}

// Copies count entries beginning at from; the range must fit, since nothing checks it.
// slice(lungcells, 2, 2) gives entries 2 and 3.
std::vector<vt::GameObject*> slice(const std::vector<vt::GameObject*>& all, size_t from,
                                   size_t count) {
  return {all.begin() + static_cast<long>(from), all.begin() + static_cast<long>(from + count)};
}

TEST(OrganCellStart, EveryCellIsBookedCountedAndRegisteredWithItsController) {
  OrganBody body;
  body.step();

  EXPECT_EQ(objects(body.book->allcelllist), body.allcells);

  // counter is a copy taken when the rows are built, so they must be built after the step above;
  // list stays a reference to the controller's own list.
  struct Row {
    const char* word;
    int counter;
    const CellList& list;
  };
  const Row rows[] = {
      {"heartcell", Globaldatas::aliveheartCellCounts, body.heart->heartcelllist},
      {"stocell", Globaldatas::aliveStoCellCounts, body.stomach->stocelllist},
      {"livercell", Globaldatas::aliveLiverCellCounts, body.liver->livercellslist},
      {"kidneycell", Globaldatas::alivekidneyCellCounts, body.kidney->kidneycelllist},
      {"intestinecell", Globaldatas::aliveIntestineCellCounts, body.intestine->intestinecelllist},
      {"lungcell", Globaldatas::aliveLungCellCounts, body.lungs->lungcelllist},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.word);
    const auto& cells = body.cells.at(row.word);
    EXPECT_EQ(row.counter, static_cast<int>(cells.size()));
    EXPECT_EQ(objects(row.list), cells);
  }

  // Each lung keeps its own cells; the manager found all four by tag.
  const auto& lungcells = body.cells.at("lungcell");
  EXPECT_EQ(objects(body.leftlung->lungcelllist), slice(lungcells, 0, 2));
  EXPECT_EQ(objects(body.rightlung->lungcelllist), slice(lungcells, 2, 2));

  // Brain cells touch none of the body counters; the brain sorts and counts them by tag.
  const auto& braincells = body.cells.at("brain");
  EXPECT_EQ(objects(body.brain->flatmindcelllist), braincells);
  // Brain cells come in pairs by function: for i = 1 the slice covers entries 2 and 3.
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(body.brain->mindtypecellalivecountslist[i], 2);
    EXPECT_EQ(objects(body.brain->mindcelllists[i]), slice(braincells, 2 * i, 2));
  }
  EXPECT_EQ(Globaldatas::aliveLungCellCounts + Globaldatas::aliveheartCellCounts +
                Globaldatas::aliveStoCellCounts + Globaldatas::aliveLiverCellCounts +
                Globaldatas::alivekidneyCellCounts + Globaldatas::aliveIntestineCellCounts,
            static_cast<int>(body.allcells.size() - braincells.size()));
}

TEST(OrganCellStart, ACellWithoutItsControllerAboveIsCountedButRegisteredNowhere) {
  OrganBody body;
  // A heart cell placed straight under "organs": no heart controller on its parent.
  vt::GameObject& stray =
      body.addCell<heartcellstatus>(*body.organs, "heartcell (9)", "heartcell", "stray");
  body.step();
  // The counter includes the stray, four heart cells plus one, while the controller's list keeps
  // its four.
  EXPECT_EQ(Globaldatas::aliveheartCellCounts, 5);
  EXPECT_EQ(body.heart->heartcelllist.size(), 4u);
  EXPECT_EQ(body.book->allcelllist.back().get(), &stray);

  // The death still lowers the counter and shows the mark; just the evaluation is absent, as the
  // cell has no controller to run it.
  body.life(&stray).lifeController(true, "bybullet");
  EXPECT_EQ(Globaldatas::aliveheartCellCounts, 4);
  EXPECT_EQ(body.evaluations.count("heart"), 0);
  EXPECT_TRUE(body.life(&stray).deadmarkshown());
}

// What a re-evaluating controller saw of the world at the moment it ran.
struct Seen {
  std::string organ;
  int counter = 0;
  bool iskilled = false;
  bool deadmark = false;
  bool parasiteactive = false;
};

TEST(LifeController, OrgansReEvaluateInsideTheCallAfterTheCounterAndBeforeTheMark) {
  // Unlike a stored number, counter is a function, because the observer has to read the value in
  // the middle of the call. A lung cell runs two controllers, the manager first and then the lung
  // that holds it; cell 0 is in the left one.
  struct Row {
    const char* word;
    std::vector<std::string> evaluations;  // controllers that run, in order
    std::function<int(OrganBody&)> counter;
  };
  const Row rows[] = {
      {"heartcell", {"heart"}, [](OrganBody&) { return Globaldatas::aliveheartCellCounts; }},
      {"stocell", {"stomach"}, [](OrganBody&) { return Globaldatas::aliveStoCellCounts; }},
      {"livercell", {"liver"}, [](OrganBody&) { return Globaldatas::aliveLiverCellCounts; }},
      {"kidneycell", {"kidney"}, [](OrganBody&) { return Globaldatas::alivekidneyCellCounts; }},
      {"intestinecell",
       {"intestine"},
       [](OrganBody&) { return Globaldatas::aliveIntestineCellCounts; }},
      {"lungcell",
       {"lungs", "leftlung"},
       [](OrganBody&) { return Globaldatas::aliveLungCellCounts; }},
      {"brain", {"brain"}, [](OrganBody& b) { return b.brain->mindtypecellalivecountslist[0]; }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.word);
    OrganBody body;
    body.step(2.5);  // past the brain's quiet start, so brain changes are evaluated too
    Baseorgancell& cell = body.life(row.word, 0);
    vt::GameObject& virus = hiddenVirus(body, "v_kesa");
    cell.parasite = &virus;
    const int before = row.counter(body);

    std::vector<Seen> seen;
    body.evaluations.observer = [&](const std::string& organ) {
      seen.push_back(
          {organ, row.counter(body), cell.iskilled, cell.deadmarkshown(), virus.activeSelf()});
    };
    // Drops the evaluations made while the body was starting, so the log holds those of the kill.
    body.evaluations.log.clear();
    cell.lifeController(true, "bycell");

    ASSERT_EQ(body.evaluations.log, row.evaluations);
    for (const Seen& s : seen) {
      SCOPED_TRACE(s.organ);
      // The controller must already see the lower count, or it would compute health as if the cell
      // were alive. With four heart cells it sees 3 and the killed flag set, yet no mark and the
      // virus still hidden.
      EXPECT_EQ(s.counter, before - 1);
      EXPECT_TRUE(s.iskilled);
      EXPECT_FALSE(s.deadmark);
      EXPECT_FALSE(s.parasiteactive);
    }
    EXPECT_EQ(row.counter(body), before - 1);
    EXPECT_TRUE(cell.deadmarkshown());
    // The cause "bycell" lets the parasite out, which happens after the evaluations that still saw
    // it inactive.
    EXPECT_TRUE(virus.activeSelf());
    EXPECT_EQ(cell.killcategory, "bycell");

    // A rebirth runs the same way round: counted and evaluated while the mark still shows.
    seen.clear();
    body.evaluations.log.clear();
    cell.lifeController(false, "");
    ASSERT_EQ(body.evaluations.log, row.evaluations);
    for (const Seen& s : seen) {
      SCOPED_TRACE(s.organ);
      EXPECT_EQ(s.counter, before);
      EXPECT_FALSE(s.iskilled);
      EXPECT_TRUE(s.deadmark);
    }
    EXPECT_EQ(row.counter(body), before);
    EXPECT_FALSE(cell.deadmarkshown());
  }
}

TEST(LifeController, ASecondKillOfADeadCellChangesNothing) {
  for (const char* word : {"heartcell", "kidneycell", "lungcell", "livercell", "brain"}) {
    SCOPED_TRACE(word);
    OrganBody body;
    body.step(2.5);
    Baseorgancell& cell = body.life(word, 0);
    cell.lifeController(true, "bybullet");
    const int lungs = Globaldatas::aliveLungCellCounts;
    const int kidneys = Globaldatas::alivekidneyCellCounts;
    const int heart = Globaldatas::aliveheartCellCounts;
    const int liver = Globaldatas::aliveLiverCellCounts;
    const auto brain = body.brain->mindtypecellalivecountslist;
    const size_t evaluations = body.evaluations.log.size();

    vt::GameObject& virus = hiddenVirus(body, "v_kesa");
    cell.parasite = &virus;
    // A different cause and a fresh parasite make a repeated run visible: it would overwrite
    // killcategory and release the virus.
    cell.lifeController(true, "bycell");

    EXPECT_EQ(Globaldatas::aliveLungCellCounts, lungs);
    EXPECT_EQ(Globaldatas::alivekidneyCellCounts, kidneys);
    EXPECT_EQ(Globaldatas::aliveheartCellCounts, heart);
    EXPECT_EQ(Globaldatas::aliveLiverCellCounts, liver);
    EXPECT_EQ(body.brain->mindtypecellalivecountslist, brain);
    EXPECT_EQ(body.evaluations.log.size(), evaluations);
    EXPECT_EQ(cell.killcategory, "bybullet");
    EXPECT_FALSE(virus.activeSelf());
    EXPECT_TRUE(cell.iskilled);
  }
}

TEST(LifeController, RebirthClearsTheVirusMarksButKeepsTheParasite) {
  OrganBody body;
  body.step();
  vt::GameObject& cellobject = *body.cells.at("livercell").at(1);
  Baseorgancell& cell = body.life(&cellobject);
  vt::GameObject& virus = hiddenVirus(body, "v_yigan");
  cell.istarget = true;
  cell.isinfected = true;
  cell.parasite = &virus;

  // The virus finished its batch: the host dies and nothing is released.
  cell.lifeController(true, "byvirus");
  EXPECT_TRUE(cell.iskilled);
  EXPECT_TRUE(cell.istarget);
  EXPECT_TRUE(cell.isinfected);
  EXPECT_FALSE(virus.activeSelf());
  EXPECT_TRUE(virus.getComponent<Testvirus>()->triggers.empty());
  // One of three liver cells is dead, so health is 2 / 3.
  EXPECT_EQ(Globaldatas::aliveLiverCellCounts, 2);
  EXPECT_FLOAT_EQ(body.liver->health_degree, 2.0f / 3.0f);

  cellobject.getComponent<Livercellstatus>()->reBorn();
  EXPECT_FALSE(cell.iskilled);
  EXPECT_FALSE(cell.istarget);
  EXPECT_FALSE(cell.isinfected);
  // The handle outlives the rebirth, so a set parasite does not mean an infected cell; isinfected
  // tells that.
  EXPECT_EQ(cell.parasite.get(), &virus);
  EXPECT_EQ(cell.killcategory, "");
  EXPECT_FALSE(cell.deadmarkshown());
  EXPECT_EQ(Globaldatas::aliveLiverCellCounts, 3);
  EXPECT_FLOAT_EQ(body.liver->health_degree, 1.0f);
}

TEST(LifeController, ALivingCellIsNotRebornAgain) {
  OrganBody body;
  body.step();
  Baseorgancell& cell = body.life("heartcell", 2);
  // The flag acts as a tracer: a rebirth that ran would clear it.
  cell.istarget = true;
  body.evaluations.log.clear();

  body.cells.at("heartcell").at(2)->getComponent<heartcellstatus>()->reBorn();

  EXPECT_EQ(Globaldatas::aliveheartCellCounts, 4);
  EXPECT_TRUE(body.evaluations.log.empty());
  EXPECT_TRUE(cell.istarget);
  EXPECT_FLOAT_EQ(body.heart->health_degree, 1.0f);
}

TEST(LifeController, ADeathReleasesOrWarnsTheVirusInsideByCause) {
  struct Row {
    const char* virus;
    const char* cause;
    bool hostdie;   // the virus is told its host was shot
    bool released;  // the virus is active and visible again
  };
  // Being shot warns v_yigan but neither v_kesa nor v_liugan; "bycell" releases the virus without
  // a warning; "byvirus" and an empty cause do neither.
  const Row rows[] = {
      {"v_yigan", "bybullet", true, false},   {"v_kesa", "bybullet", false, false},
      {"v_liugan", "bybullet", false, false}, {"v_yigan", "bycell", false, true},
      {"v_kuangquan", "bycell", false, true}, {"v_yigan", "byvirus", false, false},
      {"v_kesa", "byvirus", false, false},    {"v_yigan", "", false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.virus) + " " + row.cause);
    OrganBody body;
    body.step();
    Baseorgancell& cell = body.life("stocell", 0);
    vt::GameObject& virus = hiddenVirus(body, row.virus);
    cell.isinfected = true;
    cell.parasite = &virus;

    cell.lifeController(true, row.cause);

    const auto& triggers = virus.getComponent<Testvirus>()->triggers;
    EXPECT_EQ(triggers,
              row.hostdie ? std::vector<std::string>{"hostdie"} : std::vector<std::string>{});
    EXPECT_EQ(virus.activeSelf(), row.released);
    EXPECT_EQ(spriteShown(virus), row.released);
  }
}

TEST(LifeController, AKillWithoutAParasiteReleasesNothing) {
  OrganBody body;
  body.step();
  vt::GameObject& virus = hiddenVirus(body, "v_yigan");
  Baseorgancell& cell = body.life("heartcell", 0);
  cell.parasite = &virus;
  body.engine.destroy(&virus);  // gone: the handle reads as none

  // "bycell" is the cause that would release a parasite, so this kill goes down the path where a
  // dead handle matters.
  cell.lifeController(true, "bycell");
  EXPECT_TRUE(cell.iskilled);
  EXPECT_FALSE(cell.parasite);
}

TEST(LifeController, BrainCellsMoveOnlyTheirFunctionsCount) {
  OrganBody body;
  body.step();
  const auto whole = body.brain->mindtypecellalivecountslist;
  Baseorgancell& sport = body.life("brain", 3);  // second sport cell
  // Guards the index: with two cells per function, entries 2 and 3 are the sport cells, counted at
  // position 1.
  ASSERT_EQ(body.cells.at("brain")[3]->tag(), "sportscell");

  // In the first two seconds changes are counted but the brain is not evaluated.
  sport.lifeController(true, "bybullet");
  EXPECT_EQ(body.brain->mindtypecellalivecountslist[1], 1);
  EXPECT_EQ(body.evaluations.count("brain"), 0);
  // The count has dropped but the shown health is still the old value, as no evaluation has run.
  EXPECT_FLOAT_EQ(body.brain->showinghd, 1.0f);
  body.cells.at("brain")[3]->getComponent<mindcellstatus>()->reBorn();
  EXPECT_EQ(body.brain->mindtypecellalivecountslist, whole);

  body.step(2.0);
  // An empty cause still counts as a kill.
  sport.lifeController(true, "");
  // Changing one entry of a copy and comparing the whole list proves that the other four functions
  // did not move.
  auto expected = whole;
  expected[1] = 1;
  EXPECT_EQ(body.brain->mindtypecellalivecountslist, expected);
  // One evaluation in total: the kill and rebirth of the quiet start left no entry.
  EXPECT_EQ(body.evaluations.count("brain"), 1);
  EXPECT_FLOAT_EQ(body.brain->showinghd, 0.9f);  // (0.5 + 4 × 1) / 5

  sport.lifeController(false, "");
  EXPECT_EQ(body.brain->mindtypecellalivecountslist, whole);
  EXPECT_FLOAT_EQ(body.brain->showinghd, 1.0f);
  // No body counter moved for any of it.
  EXPECT_EQ(Globaldatas::aliveLungCellCounts, 4);
  EXPECT_EQ(Globaldatas::aliveheartCellCounts, 4);
}

}  // namespace
