/*
 * Checks how organ controllers turn the deaths of their cells into a health fraction, both in a
 * whole body from OrganBody and with bare controllers in an engine of their own. The body tests
 * step once so that cells and controllers have started, then kill or revive cells through
 * lifeController and read the controllers' fields at once, with no frame in between. Living cells
 * are also counted in static members of Globaldatas, which outlive an engine, so the tests that
 * build their own engine reset them before and after.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "body/OrganBody.h"

namespace {

using bodytest::OrganBody;

// Takes an organ from full health to zero one cell at a time, then revives one. With four heart
// cells the health runs 0.75, 0.5, 0.25, 0 and ends at 0.25.
TEST(OrganHealth, IsTheFractionOfLivingCellsAndFollowsEveryChange) {
  struct Row {
    const char* word;
    const char* label;
    std::function<float(OrganBody&)> health;
  };
  // The health is read through a function because the table exists before any body does: each call
  // reads the body built for that row. The word is the key into body.cells, the label the name the
  // evaluation log uses.
  const Row rows[] = {
      {"heartcell", "heart", [](OrganBody& b) { return b.heart->health_degree; }},
      {"stocell", "stomach", [](OrganBody& b) { return b.stomach->health_degree; }},
      {"livercell", "liver", [](OrganBody& b) { return b.liver->health_degree; }},
      {"kidneycell", "kidney", [](OrganBody& b) { return b.kidney->health_degree; }},
      {"intestinecell", "intestine", [](OrganBody& b) { return b.intestine->health_degree; }},
      {"lungcell", "lungs", [](OrganBody& b) { return b.lungs->health_degree; }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.word);
    // A new body for each row, so that the dead cells and logged evaluations of one organ do not
    // reach the next row.
    OrganBody body;
    body.step();
    const auto& cells = body.cells.at(row.word);
    const float n = static_cast<float>(cells.size());
    EXPECT_FLOAT_EQ(row.health(body), 1.0f);

    for (size_t i = 0; i < cells.size(); ++i) {
      body.life(cells[i]).lifeController(true, "bybullet");
      EXPECT_FLOAT_EQ(row.health(body), (n - static_cast<float>(i + 1)) / n);
      // Exactly one evaluation per death: the count is already 1 after the first kill, so the
      // start at full health logs none under this label.
      EXPECT_EQ(body.evaluations.count(row.label), static_cast<int>(i + 1));
    }
    body.life(cells.back()).lifeController(false, "");
    EXPECT_FLOAT_EQ(row.health(body), 1.0f / n);
  }
}

TEST(OrganHealth, AnUnchangedHealthIsNotEvaluatedAgainExceptByTheLungs) {
  OrganBody body;
  body.step();
  body.life("heartcell", 0).lifeController(true, "bybullet");
  body.life("lungcell", 0).lifeController(true, "bybullet");
  // Drops the entries made by the two kills, leaving only what the three direct calls below add.
  body.evaluations.log.clear();

  // No cell has changed since the kills, so these calls arrive at the same fractions again. The
  // heart and the liver then log nothing; the call on the left lung is passed on to the lungs and
  // leaves the single entry.
  body.heart->calculateLungcellCounts();
  body.liver->calculateLivercellCounts();
  body.leftlung->calculateLungcellCounts();
  // The lungs' bands run on every recomputation; a lung's own fraction only when it changes.
  EXPECT_EQ(body.evaluations.log, std::vector<std::string>{"lungs"});
  EXPECT_FLOAT_EQ(body.heart->health_degree, 0.75f);
  EXPECT_FLOAT_EQ(body.lungs->health_degree, 0.75f);
}

TEST(OrganHealth, EachLungKeepsItsOwnFractionBesideTheLungsHealth) {
  OrganBody body;
  body.step();
  const auto& lungcells = body.cells.at("lungcell");
  // Cells 0 and 1 belong to the left lung, 2 and 3 to the right. The two causes of death differ,
  // but both deaths count alike.
  body.life(lungcells[0]).lifeController(true, "bybullet");
  body.life(lungcells[1]).lifeController(true, "bycell");

  EXPECT_EQ(body.leftlung->alivecellcounts, 0);
  // The total still includes the dead cells; only the living count falls.
  EXPECT_EQ(body.leftlung->lungcellconuts, 2);
  EXPECT_FLOAT_EQ(body.leftlung->health_degree, 0.0f);
  EXPECT_EQ(body.rightlung->alivecellcounts, 2);
  EXPECT_FLOAT_EQ(body.rightlung->health_degree, 1.0f);
  // Two of the four cells live: 2 / 4 = 0.5. After the next death it is 1 / 4, with the right lung
  // alone at 1 / 2.
  EXPECT_FLOAT_EQ(body.lungs->health_degree, 0.5f);

  body.life(lungcells[3]).lifeController(true, "bybullet");
  EXPECT_FLOAT_EQ(body.rightlung->health_degree, 0.5f);
  EXPECT_FLOAT_EQ(body.lungs->health_degree, 0.25f);
}

TEST(OrganHealth, KidneyCellsReportThroughTheirKidneyToTheController) {
  OrganBody body;
  body.step();
  // The lone right-kidney cell sits two levels below the controller.
  body.life("kidneycell", 2).lifeController(true, "bybullet");
  EXPECT_FLOAT_EQ(body.kidney->health_degree, 2.0f / 3.0f);
  EXPECT_EQ(body.kidney->kidneycellconuts, 3);
  EXPECT_EQ(Globaldatas::alivekidneyCellCounts, 2);
}

// With no cells the total stands at 1, so the health is 0 / 1 = 0 and not an undefined 0 / 0.
TEST(OrganHealth, AnOrganWithoutCellsCountsOneCellAndNeverDividesByZero) {
  vt::Engine engine;
  Globaldatas::resetDate();
  Finder::resetDate();
  vt::GameObject& lungobject = engine.createObject("LUNG");
  Lungmanager& lungs = lungobject.addComponent<Lungmanager>();
  vt::GameObject& heartobject = engine.createObject("Heart");
  heartcontroller& heart = heartobject.addComponent<heartcontroller>();
  engine.frame(bodytest::kFrame);

  EXPECT_FLOAT_EQ(lungs.calculateHealthdegree(), 0.0f);
  heart.calculateLungcellCounts();
  EXPECT_FLOAT_EQ(heart.health_degree, 0.0f);
  EXPECT_EQ(heart.heartcellcounts, 1);
  Globaldatas::resetDate();
}

TEST(OrganControllers, AcceptCellsThatStartBeforeThem) {
  vt::Engine engine;
  Globaldatas::resetDate();
  Finder::resetDate();
  vt::GameObject& organs = engine.createObject("organs");
  vt::GameObject& heartobject = engine.createObject("Heart", &organs);
  vt::GameObject& brainobject = engine.createObject("Brain", &organs);
  vt::GameObject& braincells = engine.createObject("Cells", &brainobject);
  // Sets the tag and the Baseorgancell first and leaves the status component to the caller, who
  // adds it to the returned object. The auto& return type matters: plain auto would return the
  // GameObject by value.
  auto cell = [&](vt::GameObject & parent, const char* name, const char* tag) -> auto& {
    vt::GameObject& object = engine.createObject(name, &parent);
    object.setTag(tag);
    object.addComponent<Baseorgancell>();
    return object;
  };
  cell(heartobject, "heartcell", "heartcell").addComponent<heartcellstatus>();
  cell(braincells, "mindcell", "mindcell").addComponent<mindcellstatus>();
  cell(braincells, "viewcell", "viewcell").addComponent<mindcellstatus>();
  // The controllers come last, so the cells start (and register) before them.
  heartcontroller& heart = heartobject.addComponent<heartcontroller>();
  Mindcontroller& brain = brainobject.addComponent<Mindcontroller>();
  engine.frame(bodytest::kFrame);

  // One entry per cell, so a cell that registered early is not entered again when its controller
  // starts. The tag picks the brain list: mindcell goes to list 3, viewcell to list 2.
  EXPECT_EQ(heart.heartcelllist.size(), 1u);
  EXPECT_EQ(brain.flatmindcelllist.size(), 2u);
  EXPECT_EQ(brain.mindcelllists[3].size(), 1u);
  EXPECT_EQ(brain.mindcelllists[2].size(), 1u);
  EXPECT_EQ(brain.mindtypecellalivecountslist, (std::array<int, 5>{0, 0, 1, 1, 0}));
  Globaldatas::resetDate();
}

TEST(Brain, HealthIsTheMeanOfItsFunctionsAndAMissingFunctionCountsZero) {
  OrganBody body;
  body.step();
  EXPECT_FLOAT_EQ(body.brain->handleHealthDegree(), 1.0f);

  // Both feeling cells die and one view cell: fractions 1, 1, 0.5, 1, 0.
  const auto& braincells = body.cells.at("brain");
  // The brain cells are listed two to a function, so index / 2 gives the function: 8 and 9 are
  // feeling (4), 5 is view (2).
  body.life(braincells[8]).lifeController(true, "");
  body.life(braincells[9]).lifeController(true, "");
  body.life(braincells[5]).lifeController(true, "");
  // (1 + 1 + 0.5 + 1 + 0) / 5 = 0.7: each function weighs the same, however many cells it has.
  EXPECT_FLOAT_EQ(body.brain->handleHealthDegree(), 0.7f);
  EXPECT_EQ(body.brain->lastfractions, (std::array<float, 5>{1.0f, 1.0f, 0.5f, 1.0f, 0.0f}));
  EXPECT_FLOAT_EQ(body.brain->showinghd, 0.7f);

  // A brain whose feeling function has no cells at all: 0 over 1.
  vt::Engine& engine = body.engine;
  vt::GameObject& other = engine.createObject("OtherBrain");
  Mindcontroller& bare = other.addComponent<Mindcontroller>();
  vt::GameObject& cells = engine.createObject("Cells", &other);
  // Uses the first four tags only, so function 4 stays empty. No frame runs for these cells and
  // they carry no Baseorgancell; injecting them by tag is enough to count them as living. The mean
  // is then 4 / 5 = 0.8.
  for (int i = 0; i < 4; ++i) {
    vt::GameObject& cell = engine.createObject("cell", &cells);
    cell.setTag(std::string(Baseorgancell::celltypestag[static_cast<size_t>(i)]));
    bare.injectLivercells(&cell);
  }
  EXPECT_FLOAT_EQ(bare.functionFraction(4), 0.0f);
  EXPECT_FLOAT_EQ(bare.handleHealthDegree(), 0.8f);
}

TEST(Brain, RefusesACellWithoutABrainTag) {
  OrganBody body;
  body.step();
  // The stray has the same parent as the real brain cells, so only its tag can keep it out. It and
  // the null pointer must leave the ten cells, two per function, as they were.
  vt::GameObject& stray = body.engine.createObject("lungcell", body.braincells);
  stray.setTag("lungcell");
  body.brain->injectLivercells(&stray);
  body.brain->injectLivercells(nullptr);
  EXPECT_EQ(body.brain->flatmindcelllist.size(), 10u);
  EXPECT_EQ(body.brain->mindtypecellalivecountslist, (std::array<int, 5>{2, 2, 2, 2, 2}));
}

}  // namespace
