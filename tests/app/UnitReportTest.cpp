#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/HeadlessRun.h"
#include "platform/core/TempDir.h"

namespace {

// Zoomed in with the wheel and panned with the keys to the top-right corner, the camera of a
// stage sits on the bounds of the nearest size; the units fields come only when asked for.
TEST(UnitReport, CameraOnTheClampsAfterWheelAndKeys) {
  TempDir dir;
  std::filesystem::path script = dir.path() / "corner.txt";
  std::ofstream(script) << "0.2 wheel 270 480 40\n0.3 keydown d\n0.3 keydown up\n";
  RunOptions options;
  options.headless = true;
  options.scene = "Stage1";
  options.seconds = 32.0;
  options.dataDir = (dir.path() / "data").string();
  options.script = script.string();
  options.report = (dir.path() / "report.json").string();
  options.reportUnits = true;
  ASSERT_EQ(runHeadless(options), 0);
  nlohmann::json report = nlohmann::json::parse(std::ifstream(options.report));
  ASSERT_TRUE(report.contains("camera"));
  EXPECT_DOUBLE_EQ(report["camera"]["size"].get<double>(), 1.45);
  EXPECT_DOUBLE_EQ(report["camera"]["x"].get<double>(), 19.1798);
  EXPECT_DOUBLE_EQ(report["camera"]["y"].get<double>(), 38.37);
  EXPECT_EQ(report["camera"]["screen"], nlohmann::json::array({540, 960}));
  EXPECT_EQ(report["units"], nlohmann::json::array());

  options.reportUnits = false;
  options.seconds = 1.0;
  ASSERT_EQ(runHeadless(options), 0);
  nlohmann::json plain = nlohmann::json::parse(std::ifstream(options.report));
  EXPECT_FALSE(plain.contains("camera"));
  EXPECT_FALSE(plain.contains("units"));
}

}  // namespace
