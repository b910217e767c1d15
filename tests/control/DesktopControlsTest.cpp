// Desktop controls go through the same gesture machine: the right button's drag is the two
// touches, the wheel is a pinch about the pointer, the arrow keys and WASD pan within bounds.
#include <gtest/gtest.h>

#include "platform/render/Renderer.h"
#include "platform/ui/RectTransform.h"
#include "support/GestureFixture.h"

namespace {

// Each test plays a timed input script through the fixture's play and then reads the camera or the
// selection that results. Where two ways of input are compared, the first is played and its result
// kept, then resetCamera puts size and position back before the second; without that the second
// would start from the zoom the first one left.
class DesktopControls : public GestureFixture {
 public:
  void resetCamera() {
    view().orthographicSize = kCameraSize;
    camera().transform().setPosition(kCameraStart);
  }
  vt::Vec3 position() { return camera().transform().position(); }
};

TEST_F(DesktopControls, RightDragZoomsAsTheTwoTouchesItHolds) {
  // Both touches begin on one point, as the drag does, and only the second moves: the press point
  // acts as the resting finger and the pointer as the other.
  play("0.1 touches 270 480 270 480\n0.2 touches 270 480 470 480\n0.3 lift\n", 0.5);
  float touched = view().orthographicSize;
  // The spread grows from 0 to 200 pixels, so the size falls by 200 x 0.0005 x 25.55 = 2.555, from
  // 20 to 17.445.
  EXPECT_NEAR(touched, 20.0f - 200.0f * 0.0005f * 25.55f, 1e-4f);
  resetCamera();
  play("0.1 rightpress 270 480\n0.2 rightmove 470 480\n0.3 rightrelease\n", 0.5);
  EXPECT_EQ(view().orthographicSize, touched);
  EXPECT_FALSE(map().isscale);
}

TEST_F(DesktopControls, RightDragDrawsTheRectangleInMultiSelectMode) {
  vt::GameObject& inside = placeCell("Bcell", 0.5f, -13.0f);
  vt::GameObject& outside = placeCell("Bcell", 5.0f, -13.0f);
  vt::Vec2 a = pixelOf(0.0f, -13.5f);
  vt::Vec2 b = pixelOf(1.0f, -12.5f);
  // The click turns the mode on 0.2 s before the drag begins, so the drag's two ends are taken as
  // corners of the rectangle and not as a pinch.
  play("0.1 click Canvas/Panel/multiselection\n0.3 rightpress " + at(a) + "\n0.4 rightmove " +
           at(b) + "\n0.5 rightrelease\n",
       0.8);
  EXPECT_TRUE(selected(inside));
  EXPECT_FALSE(selected(outside));
  EXPECT_FALSE(menus().isinmultiselectmode);
}

TEST_F(DesktopControls, AWheelStepAtTheCentreIsAPinchOf120Pixels) {
  // The spread goes from 120 to 240 pixels about the centre x of 270, a growth of 120 and so a
  // size of 20 - 1.533 = 18.467.
  play("0.1 touches 210 480 330 480\n0.2 touches 150 480 390 480\n0.3 lift\n", 0.5);
  float touched = view().orthographicSize;
  vt::Vec3 touchedAt = position();
  EXPECT_NEAR(touched, 20.0f - 120.0f * 0.0005f * 25.55f, 1e-4f);
  resetCamera();
  play("0.1 wheel 270 480 1\n", 0.3);
  EXPECT_EQ(view().orthographicSize, touched);
  EXPECT_NEAR(position().x, touchedAt.x, 1e-5f);
  EXPECT_NEAR(position().y, touchedAt.y, 1e-5f);
}

TEST_F(DesktopControls, TheWheelZoomsAboutThePointerAndStopsAtBothEnds) {
  // The map point under the pointer is taken before and after the zoom; it has to stay under the
  // same pixel.
  vt::Vec3 before = view().screenToWorld({100.0f, 300.0f, 0.0f});
  play("0.1 wheel 100 300 2\n", 0.3);
  vt::Vec3 after = view().screenToWorld({100.0f, 300.0f, 0.0f});
  EXPECT_NEAR(after.x, before.x, 1e-3f);
  EXPECT_NEAR(after.y, before.y, 1e-3f);
  // At 120 pixels a step, 100 steps ask for 100 x 120 x 0.0005 = 6 whole zoom ranges, so the limit
  // decides the result.
  play("0.1 wheel 270 480 100\n", 0.3);
  EXPECT_EQ(view().orthographicSize, 27.0f - 25.55f);
  play("0.1 wheel 270 480 -100\n", 0.3);
  EXPECT_EQ(view().orthographicSize, 27.0f);
  // Zoomed right out the camera is back within the bounds of size 27.
  EXPECT_LE(position().x, 4.8156f + 1e-4f);
  EXPECT_GE(position().y, -12.77f - 1e-4f);
}

TEST_F(DesktopControls, KeysPanToTheCornerOfTheBounds) {
  // Zooming in first gives the camera its longest way to travel; the keys then stay down long
  // enough for it to reach the corner, here x = 19.18 and y = 38.37.
  play("0.1 wheel 270 480 100\n0.2 keydown right\n0.2 keydown w\n", 40.0);
  EXPECT_NEAR(position().x, 19.995f - 0.5622f * (27.0f - 25.55f), 1e-4f);
  EXPECT_NEAR(position().y, 39.82f - (27.0f - 25.55f), 1e-4f);
  // The first two keys are let go before the opposite ones go down, since a held key stays held
  // from one play to the next.
  play("0.1 keyup right\n0.1 keyup w\n0.2 keydown a\n0.2 keydown down\n", 50.0);
  EXPECT_NEAR(position().x, 0.5622f * (27.0f - 25.55f) - 20.005f, 1e-4f);
  EXPECT_NEAR(position().y, (27.0f - 25.55f) - 39.77f, 1e-4f);
  EXPECT_FLOAT_EQ(position().z, kCameraStart.z);
}

TEST_F(DesktopControls, AResizedWindowKeepsTheReferenceLayout) {
  engine.service<vt::Renderer>().setScreenSize(1080, 1920);
  placeCell("Tcell", 0.5f, -13.0f);
  vt::Vec2 a = pixelOf(0.0f, -13.5f);
  vt::Vec2 b = pixelOf(1.0f, -12.5f);
  // The script has no lift and play ends at 0.45 s, so the rectangle is still being drawn when it
  // is measured.
  play("0.1 click Canvas/Panel/multiselection\n0.3 touches " + at(a) + " " + at(b) +
           "\n0.4 touches " + at(a) + " " + at(b) + "\n",
       0.45);
  const vt::RectTransform& rect = *map().mutiselector->getComponent<vt::RectTransform>();
  // Screen pixels per layout unit: at 1080 / 750 = 1.44 an offset of 144 pixels is 100 units.
  float k = 1080.0f / 750.0f;
  EXPECT_NEAR(rect.anchoredPosition.x, a.x / k, 1e-3f);
  EXPECT_NEAR(rect.anchoredPosition.y, a.y / k, 1e-3f);
  EXPECT_NEAR(rect.sizeDelta.x, (b.x - a.x) / k, 1e-3f);
  EXPECT_TRUE(selected(*table().aliveimcelllist[0].get()));
}

}  // namespace
