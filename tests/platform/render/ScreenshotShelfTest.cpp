// F12 screenshots go under the data directory, at most one a second, and the folder keeps only
// the newest few: a hammered key cannot fill the disk or the working directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/RunOptions.h"
#include "app/RunSetup.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/TempDir.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/render/ScreenshotShelf.h"

namespace {

namespace fs = std::filesystem;

int shotsIn(const fs::path& folder) {
  int count = 0;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    std::string name = entry.path().filename().string();
    count += name.starts_with("vantorra-") && name.ends_with(".png");
  }
  return count;
}

TEST(ScreenshotShelf, F12WritesUnderTheDataDirectoryAtMostOnceASecond) {
  TempDir dir;
  fs::path work = dir.path() / "work";
  fs::create_directories(work);
  fs::path before = fs::current_path();
  fs::current_path(work);
  {
    RunOptions options;
    options.headless = true;
    options.scene = "Gallery";
    options.dataDir = (dir.path() / "data").string();
    vt::Engine engine;
    std::string scene;
    ASSERT_FALSE(RunSetup::startEngine(engine, options, "Gallery", scene));
    ASSERT_FALSE(RunSetup::prepare(engine, options, true));
    vt::HeadlessBackend backend;
    backend.attach(engine);
    ASSERT_TRUE(engine.loadSceneNow(scene));
    // Ten presses a second for three seconds.
    std::string text;
    for (int i = 1; i <= 30; ++i) text += std::to_string(i * 0.1) + " key F12\n";
    std::string error;
    std::optional<vt::InputScript> script = vt::InputScript::parse(text, "f12", error);
    ASSERT_TRUE(script) << error;
    engine.service<vt::Input>().playScript(std::move(*script));
    for (int i = 0; i < 200; ++i) engine.frame(1.0 / 60.0);
  }
  fs::current_path(before);
  EXPECT_EQ(shotsIn(work), 0) << "nothing in the working directory";
  int taken = shotsIn(dir.path() / "data" / "screenshots");
  EXPECT_GE(taken, 2);
  EXPECT_LE(taken, 4);
}

TEST(ScreenshotShelf, TheFolderKeepsTheNewestAndNoDirectoryMeansNone) {
  TempDir dir;
  vt::ScreenshotShelf shelf;
  for (int i = 0; i < 3 * vt::ScreenshotShelf::kKept; ++i) {
    std::optional<std::string> path = shelf.take(dir.path(), i, i * 1.0);
    ASSERT_TRUE(path);
    EXPECT_EQ(fs::path(*path).parent_path(), dir.path() / "screenshots");
    std::ofstream(*path) << "png";
  }
  EXPECT_EQ(shotsIn(dir.path() / "screenshots"), vt::ScreenshotShelf::kKept);
  EXPECT_TRUE(fs::exists(dir.path() / "screenshots" /
                         ("vantorra-" + std::to_string(3 * vt::ScreenshotShelf::kKept - 1) +
                          ".png")));

  vt::ScreenshotShelf nowhere;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(nowhere.take({}, 1, 0.0));
  EXPECT_FALSE(nowhere.take({}, 2, 5.0));
  std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

}  // namespace
