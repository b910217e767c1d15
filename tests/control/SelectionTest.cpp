// Selection, the long-press circle, the target dot, move orders with the tutorial's rules, the
// HUD's selected count and the units' arrival.
#include <gtest/gtest.h>

#include "body/Baseorgancell.h"
#include "content/battle/UnitReport.h"
#include "content/hud/Selectioncount.h"
#include "control/DotController.h"
#include "control/TutorialController.h"
#include "control/reload.h"
#include "pathogens/Kesaact.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/GestureFixture.h"

namespace {

using Selection = GestureFixture;

// The iterators don't convert to a Ref, so the braces pick the vector's range constructor, which
// makes one Ref from each raw pointer.
std::vector<vt::Ref<vt::GameObject>> listOf(std::initializer_list<vt::GameObject*> cells) {
  return {cells.begin(), cells.end()};
}

// Selecting b alone must undo everything that selecting a did: its flag, its ring and its
// priority, which drops from 0.9 back to 0.5.
TEST_F(Selection, ANewSelectionReplacesTheOldAndSetsRingsAndPriorities) {
  vt::GameObject& a = placeCell("Macrophages", 0.0f, -13.0f);
  vt::GameObject& b = placeCell("Tcell", 1.0f, -13.0f);
  // A ring hung on a child of the radar object shows with it.
  vt::GameObject& ring = engine.createObject("ring", b.findChild("Radar"));
  vt::SpriteRenderer& hung = ring.addComponent<vt::SpriteRenderer>();
  // Starts hidden, so that it can only be visible later because the selection switched it on along
  // with its parent's ring.
  hung.visible = false;
  table().HandleImmuneCellSelect(listOf({&a}));
  table().HandleImmuneCellSelect(listOf({&b}));
  EXPECT_FALSE(selected(a));
  EXPECT_TRUE(selected(b));
  EXPECT_FALSE(a.findChild("Radar")->getComponent<vt::SpriteRenderer>()->visible);
  EXPECT_TRUE(b.findChild("Radar")->getComponent<vt::SpriteRenderer>()->visible);
  EXPECT_TRUE(hung.visible);
  EXPECT_FLOAT_EQ(a.getComponent<vt::PathAgent>()->avoidancePriority, 0.5f);
  EXPECT_FLOAT_EQ(b.getComponent<vt::PathAgent>()->avoidancePriority, 0.9f);
  ASSERT_EQ(map().theselectobj.size(), 1u);
  EXPECT_EQ(map().theselectobj[0].get(), &b);
  // A destroyed cell in a list is skipped.
  engine.destroy(&a);
  // The destroyed cell stands first in the list, so b is selected only if the walk goes on past
  // it.
  table().HandleImmuneCellSelect(listOf({&a, &b}));
  EXPECT_TRUE(selected(b));
}

TEST_F(Selection, TheGrowingCircleCatchesACellOnce) {
  vt::GameObject& a = placeCell("Macrophages", 0.0f, -13.0f);
  circle().transform().setPosition({0.1f, -13.0f, 0.0f});
  circle().Clear(true);
  circle().isworking = true;
  circle().simulateTrigger(0.05f);
  EXPECT_TRUE(circle().imcelllist.empty());
  circle().simulateTrigger(0.2f);
  circle().simulateTrigger(0.3f);
  ASSERT_EQ(circle().imcelllist.size(), 1u);
  EXPECT_TRUE(selected(a));
  // Not working: nothing is caught.
  circle().Clear(false);
  circle().isworking = false;
  // A radius of 1.0 easily covers the cell, so the list stays empty because of the flag and not
  // the distance.
  circle().simulateTrigger(1.0f);
  EXPECT_TRUE(circle().imcelllist.empty());
}

TEST_F(Selection, TheDotHidesHalfASecondAfterTheLastOrder) {
  DotController& dot = *engine.find("Canvas/dot")->getComponent<DotController>();
  vt::Image& image = *dot.gameObject().getComponent<vt::Image>();
  frames(1);
  EXPECT_FALSE(image.enabled());
  // With k = 0.72, pixel 270 becomes 270 / 0.72 = 375 canvas units.
  dot.setShowcontroll(270.0f, 480.0f);
  EXPECT_TRUE(image.enabled());
  // k = 540 / 750: the dot sits at the pixel in canvas units.
  EXPECT_NEAR(dot.gameObject().getComponent<vt::RectTransform>()->anchoredPosition.x, 375.0f,
              1e-3f);
  seconds(0.3);
  // A second order restarts the half second. The dot is still there 0.7 s after the first order,
  // as only 0.4 s have passed since this one; at 0.55 s it is gone.
  dot.setShowcontroll(100.0f, 100.0f);
  seconds(0.4);
  EXPECT_TRUE(image.enabled());
  seconds(0.15);
  EXPECT_FALSE(image.enabled());
}

// The same order is given twice and only the selection changes in between, so the refusal comes
// from the missing selection and not from the target.
TEST_F(Selection, AnUnselectedCellRefusesOrders) {
  vt::GameObject& cell = placeCell("Macrophages", 0.0f, -13.0f);
  cell.getComponent<aiselect>()->handleToSpecificPosition(2.0f, -10.0f);
  EXPECT_FALSE(ordered(cell));
  table().HandleImmuneCellSelect(listOf({&cell}));
  cell.getComponent<aiselect>()->handleToSpecificPosition(2.0f, -10.0f);
  EXPECT_TRUE(ordered(cell));
}

// One order to the tutorial's dendritic cell: the tutorial step it is given at, where it points,
// and whether the cell should accept it.
struct DendriticOrder {
  int step;
  vt::Vec2 target;
  bool sent;
};

TEST_F(Selection, TheTutorialDendriticCellGoesOnlyToItsPointFromStep16) {
  TutorialController& tutorial = engine.find("Canvas")->addComponent<TutorialController>();
  // The limits on both sides: the exact point is refused at step 15 and accepted at 16. At 16 an
  // offset of 0.29 still counts as the point and 0.31 does not. The last row shows that a far
  // target is still refused at step 20.
  const DendriticOrder orders[] = {
      {15, {-2.439f, -9.71f}, false},        {16, {-2.439f, -9.71f}, true},
      {16, {-2.439f + 0.29f, -9.71f}, true}, {16, {-2.439f + 0.31f, -9.71f}, false},
      {20, {3.0f, -13.0f}, false},
  };
  for (const DendriticOrder& order : orders) {
    SCOPED_TRACE(testing::Message() << "step " << order.step << " x " << order.target.x);
    vt::GameObject& cell = placeCell("Dendritic", 0.0f, -13.0f);
    aiselect& select = *cell.getComponent<aiselect>();
    select.setTutorialcellType("tu-de");
    tutorial.currentstep = order.step;
    table().HandleImmuneCellSelect(listOf({&cell}));
    select.handleToSpecificPosition(order.target.x, order.target.y);
    EXPECT_EQ(ordered(cell), order.sent);
    // Once selected it stays selected.
    table().HandleImmuneCellSelect({});
    EXPECT_TRUE(selected(cell));
    // An empty selection doesn't deselect this cell, so it is taken off the table before the next
    // row places its own.
    table().removeTheCell(&cell);
  }
}

// One selected B cell isn't enough to leave step 20. Selecting three at once must give 21 and not
// 22, so the step moves once per goal and not once for every further cell.
TEST_F(Selection, TwoBCellsAtTutorialStep20AdvanceItOnce) {
  TutorialController& tutorial = engine.find("Canvas")->addComponent<TutorialController>();
  tutorial.currentstep = 20;
  vt::GameObject& one = placeCell("Bcell", 0.0f, -13.0f);
  table().HandleImmuneCellSelect(listOf({&one}));
  EXPECT_EQ(tutorial.currentstep, 20);
  vt::GameObject& two = placeCell("Bcell", 0.5f, -13.0f);
  vt::GameObject& three = placeCell("Bcell", 1.0f, -13.0f);
  table().HandleImmuneCellSelect(listOf({&one, &two, &three}));
  EXPECT_EQ(tutorial.currentstep, 21);
  // At step 21 an order reaching the second B cell ends the tutorial.
  map().celltarget = {3.0f, -13.0f, 0.0f};
  // letCellMove sends the selected cells to celltarget, so the target has to be set before the
  // call.
  map().letCellMove();
  EXPECT_TRUE(tutorial.finished);
}

// The text is refreshed by running a frame, hence the frame before each check. With nothing
// selected the text is switched off instead of showing 0.
TEST_F(Selection, TheHudCountsTheSelectedCells) {
  vt::GameObject& count = *engine.find("Canvas/Panel/selectioncount");
  vt::Text& text = *count.findChild("Text")->getComponent<vt::Text>();
  frames(1);
  EXPECT_FALSE(text.enabled());
  vt::GameObject& a = placeCell("Macrophages", 0.0f, -13.0f);
  vt::GameObject& b = placeCell("Macrophages", 1.0f, -13.0f);
  table().HandleImmuneCellSelect(listOf({&a, &b}));
  frames(1);
  EXPECT_TRUE(text.enabled());
  EXPECT_EQ(text.text, "2");
  // No new selection is made here: the count must drop by itself when a selected cell is
  // destroyed.
  engine.destroy(&a);
  frames(1);
  EXPECT_EQ(text.text, "1");
}

TEST_F(Selection, TheUnitReportListsEveryLivingCellAndTheCamera) {
  vt::GameObject& a = placeCell("Macrophages", 0.25f, -13.0f);
  placeCell("Tcell", 1.0f, -12.5f);
  table().HandleImmuneCellSelect(listOf({&a}));
  nlohmann::json report;
  UnitReport::fill(engine, report);
  ASSERT_EQ(report["units"].size(), 2u);
  // Compares the whole object, so an extra or missing key fails too. The positions are fractions
  // that a float holds exactly, such as 0.25, and so survive the way into JSON unchanged.
  EXPECT_EQ(
      report["units"][0],
      (nlohmann::json{{"panel", "Macrophages"}, {"x", 0.25}, {"y", -13.0}, {"selected", true}}));
  EXPECT_EQ(report["units"][1]["panel"], "Tcell");
  EXPECT_EQ(report["units"][1]["selected"], false);
  EXPECT_DOUBLE_EQ(report["camera"]["size"].get<double>(), 20.0);
  EXPECT_DOUBLE_EQ(report["camera"]["x"].get<double>(), 0.5);
}

// Just before ten seconds the old cell is still the same object; just after, another one answers
// to its name, which shows that the scene was built anew.
TEST_F(Selection, ReloadLoadsTheSceneAgainAfterTenSeconds) {
  engine.createObject("reloader").addComponent<reload>();
  vt::GameObject* first = engine.find("thecell");
  seconds(9.9);
  EXPECT_EQ(engine.find("thecell"), first);
  seconds(0.2);
  EXPECT_NE(engine.find("thecell"), nullptr);
  EXPECT_NE(engine.find("thecell"), first);
  // The test added the reloader, not the scene, so the fresh scene has none and doesn't go on
  // reloading itself.
  EXPECT_EQ(engine.find("reloader"), nullptr);
}

// A camera size, the position asked for and the x and y that should come back; z must pass through
// unchanged.
struct Bound {
  float size;
  vt::Vec3 asked;
  vt::Vec2 expected;
};

TEST(CameraBounds, UpperLimitFirstThenLowerAtBothZoomEnds) {
  // The limits aren't mirror images: at size 27, x runs from -4.8256 to 4.8156. At size 1.45 the
  // range widens to about 19.2 either way. The last row lies inside its limits and comes back as
  // asked.
  const Bound bounds[] = {
      {27.0f, {100.0f, 100.0f, -10.0f}, {4.8156f, 12.82f}},
      {27.0f, {-100.0f, -100.0f, -10.0f}, {-4.8256f, -12.77f}},
      {1.45f, {100.0f, 100.0f, -10.0f}, {19.17981f, 38.37f}},
      {1.45f, {-100.0f, -100.0f, -10.0f}, {-19.18981f, -38.32f}},
      {20.0f, {1.0f, -2.0f, -10.0f}, {1.0f, -2.0f}},
  };
  for (const Bound& b : bounds) {
    SCOPED_TRACE(testing::Message() << "size " << b.size << " at " << b.asked.x);
    vt::Vec3 at = movemap::clampToBounds(b.asked, b.size);
    // The tolerance is far below the 0.01 between the upper and lower x limits, so swapped limits
    // would be noticed.
    EXPECT_NEAR(at.x, b.expected.x, 1e-4f);
    EXPECT_NEAR(at.y, b.expected.y, 1e-4f);
    EXPECT_FLOAT_EQ(at.z, -10.0f);
  }
}

// Arrival is triggered by hand, with the virus 0.3 or 0.5 from its host. Both times it counts as
// arrived and its agent is switched off, but only the nearer one infects the cell, becomes its
// parasite and has its instruction cleared.
TEST_F(Selection, AVirusSettlesIntoItsHostOnlyWithinReach) {
  for (float gap : {0.3f, 0.5f}) {
    SCOPED_TRACE(gap);
    vt::GameObject& host = engine.createObject("cell");
    Baseorgancell& organ = host.addComponent<Baseorgancell>();
    vt::GameObject& virus = engine.createObject("v_kesa");
    virus.setTag("virus");
    virus.transform().setPosition({gap, 0.0f, 0.0f});
    Kesaact& behaviour = virus.addComponent<Kesaact>();
    behaviour.host = &host;
    behaviour.instruct = "pathfinding";
    Unitpathagent& agent = virus.addComponent<Unitpathagent>();
    agent.onDestinationReached();
    EXPECT_TRUE(behaviour.reachhost);
    EXPECT_TRUE(agent.canMove);
    EXPECT_FALSE(agent.enabled());
    bool within = gap < 0.42f;
    EXPECT_EQ(organ.isinfected, within);
    EXPECT_EQ(organ.parasite.get() == &virus, within);
    EXPECT_EQ(behaviour.instruct.empty(), within);
  }
  // Tagged as a virus too, but with no Kesaact and no host; here arriving must leave canMove off.
  vt::GameObject& cancer = engine.createObject("o_cancer");
  cancer.setTag("virus");
  Unitpathagent& agent = cancer.addComponent<Unitpathagent>();
  agent.onDestinationReached();
  EXPECT_FALSE(agent.canMove);
}

}  // namespace
