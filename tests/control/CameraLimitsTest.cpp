// Pinches and wheel turns at far but finite screen positions: the camera keeps a finite size
// within its zoom range and a finite position within its bounds.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "support/GestureFixture.h"

namespace {

struct FarInputCase {
  const char* name;
  // Times from now; the fixture's screen is 540 x 960.
  const char* script;
};

void PrintTo(const FarInputCase& c, std::ostream* out) { *out << c.name; }

class FarInput : public GestureFixture, public testing::WithParamInterface<FarInputCase> {};

TEST_P(FarInput, LeavesTheCameraFiniteAndInBounds) {
  play(GetParam().script, 0.6);
  float size = view().orthographicSize;
  vt::Vec3 position = camera().transform().position();
  ASSERT_TRUE(std::isfinite(size)) << size;
  EXPECT_GE(size, movemap::maxsize - movemap::sizerange - 1e-4f);
  EXPECT_LE(size, movemap::maxsize + 1e-4f);
  ASSERT_TRUE(std::isfinite(position.x) && std::isfinite(position.y))
      << position.x << " " << position.y;
  vt::Vec3 bounded = movemap::clampToBounds(position, size);
  EXPECT_EQ(bounded.x, position.x);
  EXPECT_EQ(bounded.y, position.y);
}

const FarInputCase kFarInputs[] = {
    // The squares of the finger distance overflow a float.
    {"pinch_from_1e20", "0.1 touches 1e20 1e20 0 0\n0.2 touches 1e20 1e20 1 1\n0.4 lift\n"},
    {"pinch_to_1e20", "0.1 touches 0 0 100 100\n0.2 touches 1e20 1e20 0 0\n0.4 lift\n"},
    {"pinch_1e19", "0.1 touches 1e19 0 0 0\n0.2 touches 1e19 1 0 0\n0.4 lift\n"},
    // The distance itself overflows: infinite at the start and during the pinch.
    {"pinch_float_range",
     "0.1 touches -3.4e38 0 3.4e38 0\n0.2 touches -3.4e38 1 3.4e38 0\n0.4 lift\n"},
    {"wheel_1e20", "0.1 wheel 1e20 1e20 1\n"},
    {"wheel_float_range_far_steps", "0.1 wheel 3.4e38 -3.4e38 3.4e38\n0.2 wheel 0 0 -3.4e38\n"},
    {"wheel_1e6_steps", "0.1 wheel 270 480 1e6\n"},
    // Neighbours: an ordinary pinch and an ordinary wheel turn.
    {"pinch_ordinary", "0.1 touches 200 400 300 400\n0.2 touches 100 400 400 400\n0.4 lift\n"},
    {"wheel_ordinary", "0.1 wheel 270 480 2\n"},
};

INSTANTIATE_TEST_SUITE_P(Table, FarInput, testing::ValuesIn(kFarInputs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(movemapBounds, ANanCoordinateComesBackInsideTheBounds) {
  vt::Vec3 p = movemap::clampToBounds({std::nanf(""), std::nanf(""), -10.0f}, 27.0f);
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  EXPECT_EQ(movemap::clampToBounds(p, 27.0f), p);
  EXPECT_EQ(movemap::sizeOfZoom(std::nanf("")), movemap::sizeOfZoom(0.5f));
}

}  // namespace
