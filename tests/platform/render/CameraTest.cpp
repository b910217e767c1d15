/*
 * Checks the orthographic camera's conversion between pixels and world units, and which camera
 * counts as the main one. The conversion test runs once per combination of view size, camera
 * position and screen size, first against known points, then as round trips from both sides. The
 * main camera test changes one engine's cameras in sequence, so its expectations depend on the
 * order of the steps.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace {

struct CameraCase {
  float size;
  vt::Vec3 position;
  int width;
  int height;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CameraCase.
void PrintTo(const CameraCase& c, std::ostream* out) {
  *out << "size " << c.size << " at (" << c.position.x << ", " << c.position.y << ") on " << c.width
       << "x" << c.height;
}

// Test names may hold only letters, digits and underscores, so the size is written in hundredths:
// 1.45 on 540 x 960 gives Size145On540x960.
std::string caseName(const ::testing::TestParamInfo<CameraCase>& info) {
  return "Size" + std::to_string(static_cast<int>(info.param.size * 100)) + "On" +
         std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

class CameraTest : public ::testing::TestWithParam<CameraCase> {};

TEST_P(CameraTest, ScreenAndWorldConvertBothWays) {
  const CameraCase& c = GetParam();
  vt::Engine engine;
  engine.service<vt::Renderer>().setScreenSize(c.width, c.height);
  vt::GameObject& object = engine.createObject("Main Camera");
  object.transform().setLocalPosition(c.position);
  vt::Camera& camera = object.addComponent<vt::Camera>();
  camera.orthographicSize = c.size;

  // The screen centre is the camera's spot; the top edge is `size` above it.
  vt::Vec3 centre = camera.screenToWorld({c.width * 0.5f, c.height * 0.5f, 10.0f});
  EXPECT_NEAR(centre.x, c.position.x, 1e-4f);
  EXPECT_NEAR(centre.y, c.position.y, 1e-4f);
  // Screen z is the distance in front of the camera: 10 from a camera at z -10 lands on z 0.
  EXPECT_NEAR(centre.z, c.position.z + 10.0f, 1e-4f);
  vt::Vec3 topRight = camera.screenToWorld({float(c.width), float(c.height), 0.0f});
  EXPECT_NEAR(topRight.y, c.position.y + c.size, 1e-3f);
  // Half the width is size times the aspect ratio: 27 x 540 / 960 = 15.1875 units.
  EXPECT_NEAR(topRight.x, c.position.x + c.size * c.width / c.height, 1e-3f);
  EXPECT_NEAR(camera.viewSize().y, 2.0f * c.size, 1e-4f);

  // The second pixel lies outside the 800 x 600 screen, so the conversion must not clamp to the
  // screen.
  for (vt::Vec2 pixel : {vt::Vec2{0, 0}, vt::Vec2{13.5f, 901.25f}, vt::Vec2{270, 480},
                         vt::Vec2{float(c.width), 3}}) {
    vt::Vec3 world = camera.screenToWorld({pixel.x, pixel.y, 10.0f});
    vt::Vec3 back = camera.worldToScreen(world);
    EXPECT_NEAR(back.x, pixel.x, 2e-3f * c.size);
    EXPECT_NEAR(back.y, pixel.y, 2e-3f * c.size);
    EXPECT_NEAR(back.z, 10.0f, 1e-4f);
  }
  // The other way round, from the world.
  vt::Vec3 spot{c.position.x + 1.25f, c.position.y - 0.75f, 0.0f};
  vt::Vec3 screen = camera.worldToScreen(spot);
  vt::Vec3 world = camera.screenToWorld(screen);
  EXPECT_NEAR(world.x, spot.x, 1e-4f * c.size);
  EXPECT_NEAR(world.y, spot.y, 1e-4f * c.size);
  // 20 pixels to the right cover 20 x 2 size / height units.
  vt::Vec3 a = camera.screenToWorld({100, 100, 0});
  vt::Vec3 b = camera.screenToWorld({120, 100, 0});
  // For size 27 on a height of 960 this is 1.125 units; the screen's width plays no part.
  EXPECT_NEAR(b.x - a.x, 20.0f * 2.0f * c.size / c.height, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CameraTest,
                         ::testing::Values(CameraCase{27.0f, {0, 0, -10}, 540, 960},
                                           CameraCase{1.45f, {-19.1f, 38.3f, -10}, 540, 960},
                                           CameraCase{5.0f, {3, -2, -10}, 1080, 2400},
                                           CameraCase{12.0f, {0.5f, 0.5f, -1}, 800, 600}),
                         caseName);

TEST(CameraMainTest, TheTaggedCameraIsMainAndADisabledOneIsNot) {
  vt::Engine engine;
  EXPECT_EQ(vt::Camera::main(), nullptr);
  vt::Camera& other = engine.createObject("Other").addComponent<vt::Camera>();
  // With no tagged camera, an untagged one serves as main.
  EXPECT_EQ(vt::Camera::main(), &other);
  vt::GameObject& tagged = engine.createObject("Main Camera");
  tagged.setTag("MainCamera");
  vt::Camera& main = tagged.addComponent<vt::Camera>();
  EXPECT_EQ(vt::Camera::main(), &main);
  main.setEnabled(false);
  EXPECT_EQ(vt::Camera::main(), &other);
  // The tagged camera still exists but is disabled, so nothing is left to choose. No frame runs in
  // between: the destroyed camera must drop out at once.
  engine.destroy(&other.gameObject());
  EXPECT_EQ(vt::Camera::main(), nullptr);
}

}  // namespace
