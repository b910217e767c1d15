// The map gestures driven by scripts at the pointer level: presses, moves, two-finger touches,
// the right button's drag and the wheel, against a map with hand-placed immune cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/Globaldatas.h"
#include "support/GestureFixture.h"

namespace {

// Units per pixel at the fixture's camera size 20 on a 960-pixel-high screen.
constexpr float kUnit = 40.0f / 960.0f;

// One row of the table: arrange runs first, then its script is played for the given time, then
// check looks at the result. The script is built by a function and not stored as text because
// pixel positions depend on the camera at that moment.
struct GestureCase {
  const char* name;
  // Places cells and sets state; returns the script (times from now) and its length.
  std::function<std::string(GestureFixture&)> arrange;
  // Has to reach past the last event of the script, or check would look at a gesture still under
  // way.
  double seconds;
  std::function<void(GestureFixture&)> check;
};

// Lets the test framework print a case by its name; the functions inside it have no useful printed
// form.
void PrintTo(const GestureCase& c, std::ostream* out) { *out << c.name; }

class MapGestures : public GestureFixture, public testing::WithParamInterface<GestureCase> {};

TEST_P(MapGestures, Case) {
  // Runs before play because it also places the cells and sets the state that the script acts on.
  std::string script = GetParam().arrange(*this);
  play(script, GetParam().seconds);
  GetParam().check(*this);
}

// A press at map point (x, y) held `hold` seconds (from 0.1 s), then released.
std::string hold(GestureFixture& f, float x, float y, double hold) {
  // A hold of 0.4 gives a press at 0.1 s and a release at 0.5 s.
  return "0.1 press " + GestureFixture::at(f.pixelOf(x, y)) + "\n" + std::to_string(0.1 + hold) +
         " release\n";
}

// A press at `from` (pixels), then one move per frame by `step` pixels, `count` times, then a
// release; the moves fall in the middle of frames.
std::string drag(vt::Vec2 from, vt::Vec2 step, int count) {
  std::string s = "0.1 press " + GestureFixture::at(from) + "\n";
  for (int i = 1; i <= count; ++i) {
    // The half frame keeps each event away from a frame's edge, where rounding could put two moves
    // into one frame and none into the next. The first move comes at 0.1 + 1.5 / 60 = 0.125 s.
    s += std::to_string(0.1 + (i + 0.5) / 60.0) + " move " +
         GestureFixture::at({from.x + step.x * i, from.y + step.y * i}) + "\n";
  }
  // Two frames after the last move, so that move is handled before the pointer goes up.
  return s + std::to_string(0.1 + (count + 2.5) / 60.0) + " release\n";
}

// Two fingers at `a0`/`b0`, then at `a1`/`b1` for a few frames, then lifted.
std::string pinch(vt::Vec2 a0, vt::Vec2 b0, vt::Vec2 a1, vt::Vec2 b1) {
  using F = GestureFixture;
  // The spread at 0.1 s is the measure the zoom is taken from; the second pair stays for 0.1 s,
  // about six frames, before the lift.
  return "0.1 touches " + F::at(a0) + " " + F::at(b0) + "\n0.2 touches " + F::at(a1) + " " +
         F::at(b1) + "\n0.3 lift\n";
}

void selectOnly(GestureFixture& f, std::vector<vt::GameObject*> cells) {
  std::vector<vt::Ref<vt::GameObject>> list(cells.begin(), cells.end());
  // Goes through the table and not through a tap, so a case can begin with a selection and no
  // earlier press in its history.
  f.table().HandleImmuneCellSelect(list);
}

// The index follows the order in which the case placed its cells, starting at 0; it has to be one
// that exists.
vt::GameObject& cellAt(GestureFixture& f, size_t i) { return *f.table().aliveimcelllist[i].get(); }

int selectedCount(GestureFixture& f) {
  int n = 0;
  // The result is a bool, so each selected cell adds one.
  for (const auto& ref : f.table().aliveimcelllist) n += GestureFixture::selected(*ref.get());
  return n;
}

const GestureCase kCases[] = {
    {"TapHeld04SendsTheSelection",
     [](GestureFixture& f) {
       selectOnly(f, {&f.placeCell("Macrophages", 0.0f, -13.0f)});
       // 0.4 s is below the half second at which a press becomes a long one, so it still counts as
       // a tap on empty ground, 3 units from the cell.
       return hold(f, 3.0f, -13.0f, 0.4);
     },
     1.0,
     [](GestureFixture& f) {
       vt::GameObject& cell = cellAt(f, 0);
       ASSERT_TRUE(GestureFixture::ordered(cell));
       vt::Vec3 to = cell.getComponent<vt::PathAgent>()->destination();
       EXPECT_NEAR(to.x, 3.0f, 1e-3f);
       EXPECT_NEAR(to.y, -13.0f, 1e-3f);
       EXPECT_FLOAT_EQ(to.z, -10.0f);
       // Sending a cell off does not end its selection.
       EXPECT_TRUE(GestureFixture::selected(cell));
     }},
    {"PressHeld06IsALongPressThatClearsTheSelection",
     [](GestureFixture& f) {
       selectOnly(f, {&f.placeCell("Macrophages", 0.0f, -13.0f)});
       // Only 0.1 s past the half second, so the circle reaches just 0.1 x 0.3 = 0.03 units. The
       // cell is 3 units away and is not caught, and the empty catch replaces the old selection.
       return hold(f, 3.0f, -13.0f, 0.6);
     },
     1.0,
     [](GestureFixture& f) {
       vt::GameObject& cell = cellAt(f, 0);
       EXPECT_FALSE(GestureFixture::ordered(cell));
       EXPECT_FALSE(GestureFixture::selected(cell));
       EXPECT_FALSE(cell.findChild("Radar")->getComponent<vt::SpriteRenderer>()->visible);
       EXPECT_TRUE(f.map().theselectobj.empty());
       EXPECT_FALSE(f.circle().isworking);
     }},
    {"LongPressCatchesThreeOfFive",
     [](GestureFixture& f) {
       // The first three are 0, 0.3 and 0.3 units from the press point, inside the 0.45 the circle
       // reaches; the other two are 2.5 and 3 units off.
       f.placeCell("Macrophages", 0.5f, -13.0f);
       f.placeCell("Naturalkiller", 0.8f, -13.0f);
       f.placeCell("Bcell", 0.5f, -12.7f);
       f.placeCell("Tcell", 3.0f, -13.0f);
       f.placeCell("Dendritic", 0.5f, -16.0f);
       // Held 2 s: the circle's radius reaches (2 - 0.5) x 0.3 = 0.45.
       return hold(f, 0.5f, -13.0f, 2.0);
     },
     2.5,
     [](GestureFixture& f) {
       EXPECT_EQ(selectedCount(f), 3);
       EXPECT_EQ(f.map().theselectobj.size(), 3u);
       // The right three, not just any three: the ones placed nearest come first in the list.
       for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(GestureFixture::selected(cellAt(f, i))) << i;
       EXPECT_FALSE(f.circle().gameObject().getComponent<vt::SpriteRenderer>()->enabled());
     }},
    {"TapOnACellAfterATapIsATapAgain",
     [](GestureFixture& f) {
       f.placeCell("Macrophages", 0.5f, -13.0f);
       // The first tap picks the cell and the second, 0.1 s after its release, gives the order.
       // Time or state left over from the first would turn the second into something else.
       return "0.1 press " + GestureFixture::at(f.pixelOf(0.5f, -13.0f)) +
              "\n0.2 release\n0.3 press " + GestureFixture::at(f.pixelOf(2.0f, -11.0f)) +
              "\n0.4 release\n";
     },
     1.0,
     [](GestureFixture& f) {
       vt::GameObject& cell = cellAt(f, 0);
       EXPECT_TRUE(GestureFixture::selected(cell));
       ASSERT_TRUE(GestureFixture::ordered(cell));
       EXPECT_NEAR(cell.getComponent<vt::PathAgent>()->destination().x, 2.0f, 1e-3f);
     }},
    {"TapBetweenTwoEquallyNearCellsTakesTheLaterOne",
     [](GestureFixture& f) {
       // Both cells are 0.2 units from the tap, so distance does not decide between them.
       f.placeCell("Macrophages", 0.3f, -13.0f);
       f.placeCell("Macrophages", 0.7f, -13.0f);
       return hold(f, 0.5f, -13.0f, 0.1);
     },
     0.5,
     [](GestureFixture& f) {
       EXPECT_FALSE(GestureFixture::selected(cellAt(f, 0)));
       EXPECT_TRUE(GestureFixture::selected(cellAt(f, 1)));
       EXPECT_EQ(f.map().theselectobj.size(), 1u);
     }},
    {"MoveOrderUnderThePanelLockIsRefused",
     [](GestureFixture& f) {
       selectOnly(f, {&f.placeCell("Macrophages", 0.0f, -13.0f)});
       // While this is set a tap gives no order, although a cell is selected and the same tap
       // would otherwise send it.
       Globaldatas::unablecellmove = "inlymphoption";
       return hold(f, 3.0f, -13.0f, 0.2);
     },
     1.0, [](GestureFixture& f) { EXPECT_FALSE(GestureFixture::ordered(cellAt(f, 0))); }},
    {"SlowDragIsNotAPan",
     [](GestureFixture& f) {
       // 20 moves of 6 pixels cover 120 pixels in all and still do not pan: the step per frame
       // decides, not the length of the way.
       return drag(f.pixelOf(0.5f, -13.0f), {6.0f, 0.0f}, 20);
     },
     1.0,
     [](GestureFixture& f) {
       EXPECT_FLOAT_EQ(f.camera().transform().position().x, GestureFixture::kCameraStart.x);
     }},
    {"FastDragPansAnchoredToTheTouchDownPoint",
     [](GestureFixture& f) {
       // Each step is about 10.8 pixels long, enough to count as a pan where 6 was not.
       return drag(f.pixelOf(0.5f, -13.0f), {10.0f, 4.0f}, 20);
     },
     1.0,
     [](GestureFixture& f) {
       // Each pan step uses the pointer of the frame before, so the last 10 pixels are not
       // taken: the camera has moved by 19 steps.
       vt::Vec3 at = f.camera().transform().position();
       // 19 steps of 10 pixels are 190, or 7.92 map units, and 19 of 4 are 76, or 3.17. The camera
       // goes against the finger so that the map goes with it.
       EXPECT_NEAR(at.x, GestureFixture::kCameraStart.x - 190.0f * kUnit, 1e-3f);
       EXPECT_NEAR(at.y, GestureFixture::kCameraStart.y - 76.0f * kUnit, 1e-3f);
       EXPECT_FLOAT_EQ(at.z, GestureFixture::kCameraStart.z);
       EXPECT_FALSE(f.map().throt);
     }},
    {"PinchFarApartStopsAtTheNearestSize",
     [](GestureFixture&) {
       // The spread grows by 5900 pixels, 2.95 times the range, while 0.73 of it would be enough
       // to get from 20 to the limit.
       return pinch({220, 480}, {320, 480}, {-3000, 480}, {3000, 480});
     },
     0.5,
     [](GestureFixture& f) {
       // 27 - 25.55 in single precision.
       EXPECT_EQ(f.view().orthographicSize, 27.0f - 25.55f);
       EXPECT_NEAR(f.view().orthographicSize, 1.45f, 1e-5f);
     }},
    {"PinchTogetherStopsAtTheFarthestSize",
     [](GestureFixture&) {
       // The spread shrinks from 2540 to 10 pixels, 1.265 times the range, where about 0.27 is
       // needed to reach 27.
       return pinch({-1000, 480}, {1540, 480}, {265, 480}, {275, 480});
     },
     0.5, [](GestureFixture& f) { EXPECT_FLOAT_EQ(f.view().orthographicSize, 27.0f); }},
    {"PinchFollowsTheFingerSpread",
     [](GestureFixture&) {
       return pinch({220, 480}, {320, 480}, {170, 480}, {370, 480});
     },
     0.5,
     [](GestureFixture& f) {
       // 100 pixels more spread: zoom + 0.05 of the range.
       EXPECT_NEAR(f.view().orthographicSize, 20.0f - 0.05f * 25.55f, 1e-4f);
       EXPECT_FALSE(f.map().isscale);
     }},
    {"PanAtFarZoomStopsOnTheBounds",
     [](GestureFixture& f) {
       // Zooms right out first, where the bounds are tightest, and presses 0.2 s after the lift so
       // that the drag is a gesture of its own.
       return pinch({-1000, 480}, {1540, 480}, {265, 480}, {275, 480}) + "0.5 press 270 480\n" +
              [] {
                std::string s;
                // At size 27 a pixel is 54 / 960 = 0.056 units, so 6000 pixels ask for over 300
                // units, far beyond the bounds. Dragging right and up takes the camera left and
                // down.
                for (int i = 1; i <= 20; ++i) {
                  s += std::to_string(0.5 + (i + 0.5) / 60.0) + " move " +
                       std::to_string(270 + 300 * i) + " " + std::to_string(480 + 300 * i) + "\n";
                }
                return s;
              }() +
              "1.0 release\n";
       (void)f;
     },
     1.5,
     [](GestureFixture& f) {
       vt::Vec3 at = f.camera().transform().position();
       // The lower corner of the bounds at this size: 0.5622 x 27 - 20.005 = -4.8256 and 27 -
       // 39.77 = -12.77.
       EXPECT_NEAR(at.x, -4.8256f, 1e-4f);
       EXPECT_NEAR(at.y, -12.77f, 1e-4f);
     }},
    {"PanAtNearZoomStopsOnTheBounds",
     [](GestureFixture&) {
       std::string s =
           pinch({220, 480}, {320, 480}, {-3000, 480}, {3000, 480}) + "0.5 press 270 480\n";
       // Zoomed in, a pixel is worth only 2.9 / 960 = 0.003 units, so the steps are 1000 pixels,
       // about 3 units each. They go left and down to drive the camera to the upper right corner.
       for (int i = 1; i <= 30; ++i) {
         s += std::to_string(0.5 + (i + 0.5) / 60.0) + " move " + std::to_string(270 - 1000 * i) +
              " " + std::to_string(480 - 1000 * i) + "\n";
       }
       return s + "1.2 release\n";
     },
     1.5,
     [](GestureFixture& f) {
       vt::Vec3 at = f.camera().transform().position();
       EXPECT_NEAR(at.x, 19.995f - 0.5622f * 1.45f, 1e-4f);
       // 39.82 - 1.45 = 38.37.
       EXPECT_NEAR(at.y, 38.37f, 1e-4f);
     }},
    {"RectangleSelectsTheCellsInsideThenTheModeGoesOff",
     [](GestureFixture& f) {
       f.placeCell("Bcell", 0.0f, -13.0f);
       f.placeCell("Bcell", 1.0f, -12.0f);
       f.placeCell("Tcell", 4.0f, -13.0f);
       // The corners are given as lower right and upper left, so the rectangle has to work
       // whichever finger is on which side. It spans x -0.5 to 1.5 and y -13.5 to -11.5; the third
       // cell, at x = 4, lies outside.
       vt::Vec2 a = f.pixelOf(1.5f, -13.5f);
       vt::Vec2 b = f.pixelOf(-0.5f, -11.5f);
       // The second pair repeats the first, so the rectangle is held in place until the lift ends
       // the mode.
       return "0.1 click Canvas/Panel/multiselection\n0.3 touches " + GestureFixture::at(a) + " " +
              GestureFixture::at(b) + "\n0.4 touches " + GestureFixture::at(a) + " " +
              GestureFixture::at(b) + "\n0.5 lift\n";
     },
     1.0,
     [](GestureFixture& f) {
       EXPECT_TRUE(GestureFixture::selected(cellAt(f, 0)));
       EXPECT_TRUE(GestureFixture::selected(cellAt(f, 1)));
       EXPECT_FALSE(GestureFixture::selected(cellAt(f, 2)));
       EXPECT_FALSE(f.menus().isinmultiselectmode);
       EXPECT_FALSE(f.map().intwodotselect);
       EXPECT_FALSE(f.map().mutiselector->activeSelf());
       // No zoom came of the two fingers.
       EXPECT_FLOAT_EQ(f.view().orthographicSize, GestureFixture::kCameraSize);
     }},
    {"PressingTheMultiSelectButtonSendsNobody",
     [](GestureFixture& f) {
       selectOnly(f, {&f.placeCell("Macrophages", 0.0f, -13.0f)});
       // The button is pressed with a cell selected: if that press also reached the map, it would
       // be taken as a tap and send the cell under the button.
       return std::string("0.1 click Canvas/Panel/multiselection\n");
     },
     1.0,
     [](GestureFixture& f) {
       EXPECT_FALSE(GestureFixture::ordered(cellAt(f, 0)));
       EXPECT_TRUE(f.menus().isinmultiselectmode);
       EXPECT_FALSE(f.menus().inselectionclicktime);
     }},
    {"PinchWithASelectionFollowsTheFirstLivingCell",
     [](GestureFixture& f) {
       vt::GameObject& gone = f.placeCell("Macrophages", -3.0f, -20.0f);
       vt::GameObject& first = f.placeCell("Macrophages", 6.0f, -25.0f);
       selectOnly(f, {&gone, &first});
       // Destroyed after it was selected and before the pinch, so the selection starts with an
       // entry that is no longer alive and has to be skipped.
       f.engine.destroy(&gone);
       return pinch({220, 480}, {320, 480}, {120, 480}, {420, 480});
     },
     0.5,
     [](GestureFixture& f) {
       float size = f.view().orthographicSize;
       // The spread grows from 100 to 300 pixels, 0.1 of the range, which gives 17.445.
       EXPECT_NEAR(size, 20.0f - 0.1f * 25.55f, 1e-4f);
       vt::Vec3 at = f.camera().transform().position();
       EXPECT_NEAR(at.x, 6.0f, 1e-4f);
       // At that size the lowest allowed y is 17.445 - 39.77 = -22.325, above the cell's -25, so
       // the camera stops on the bound. The cell's x of 6 is within reach and is met exactly.
       EXPECT_NEAR(at.y, std::max(-25.0f, size - 39.77f), 1e-4f);
     }},
    {"AReleaseSwallowedByAPinchLeavesTheNextPressUntimed",
     [](GestureFixture& f) {
       selectOnly(f, {&f.placeCell("Macrophages", 0.0f, -13.0f)});
       // Held 0.45 s, then two fingers pinch while it is let go: the machine never sees that
       // release. The next short press must still be a tap.
       return std::string(
           "0.1 press 400 300\n0.55 touches 200 480 300 480\n0.6 touches 190 480 310 480\n"
           "0.65 release\n0.7 lift\n0.8 press 400 300\n0.9 release\n");
     },
     1.3, [](GestureFixture& f) { EXPECT_TRUE(GestureFixture::ordered(cellAt(f, 0))); }},
    {"WhileTheZoomSliderIsHeldThePointerIsIgnored",
     [](GestureFixture& f) {
       selectOnly(f, {&f.placeCell("Macrophages", 0.0f, -13.0f)});
       // The slider's handlers are called directly: the grab comes first, then a zoom of 1, which
       // is the nearest size.
       f.menus().handleMouseDownOfSlideball();
       f.menus().setCameraSize(1.0f);
       return hold(f, 3.0f, -13.0f, 0.2);
     },
     1.0,
     [](GestureFixture& f) {
       EXPECT_EQ(f.view().orthographicSize, 27.0f - 25.55f);
       EXPECT_FALSE(GestureFixture::ordered(cellAt(f, 0)));
       // Released, the slider lets single-finger input through again 0.2 s later.
       f.menus().handleMouseUpOfSlideball();
       // The two waits lie on either side of the delay: 0.1 s is still inside it, 0.25 s in all is
       // past it.
       f.seconds(0.1);
       EXPECT_TRUE(f.menus().inslideroption);
       f.seconds(0.15);
       EXPECT_FALSE(f.menus().inslideroption);
     }},
};

INSTANTIATE_TEST_SUITE_P(Script, MapGestures, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<GestureCase>& info) {
                           // The name becomes part of the test's own name, so it has to be unique
                           // and made of letters, digits or underscores.
                           return std::string(info.param.name);
                         });

}  // namespace
