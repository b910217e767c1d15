#include "app/HeadlessRun.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>

namespace {

std::filesystem::path temp(const std::string& name) {
  return std::filesystem::temp_directory_path() /
         (name + "-" + std::to_string(::getpid()) + "-" +
          ::testing::UnitTest::GetInstance()->current_test_info()->name());
}

RunOptions gallery(int frames) {
  RunOptions options;
  options.headless = true;
  options.scene = "Gallery";
  options.frames = frames;
  options.dataDir = temp("data").string();
  return options;
}

TEST(HeadlessScreenshotTest, ScreenshotIsWrittenWithoutADisplay) {
  RunOptions options = gallery(5);
  options.screenshot = temp("shot").string() + ".png";
  ASSERT_EQ(runHeadless(options), 0);
  SDL_Surface* picture = IMG_Load(options.screenshot.c_str());
  ASSERT_NE(picture, nullptr) << IMG_GetError();
  EXPECT_EQ(picture->w, 540);
  EXPECT_EQ(picture->h, 960);
  SDL_FreeSurface(picture);
  std::filesystem::remove(options.screenshot);
  std::filesystem::remove_all(options.dataDir);
}

TEST(HeadlessScreenshotTest, BadScriptFontOrScreenshotPathIsOneClearFailure) {
  std::filesystem::path script = temp("script").string() + ".txt";
  std::ofstream(script) << "0 press 1 2\n0.5 hover 3 4\n";
  RunOptions options = gallery(5);
  options.script = script.string();
  testing::internal::CaptureStderr();
  EXPECT_EQ(runHeadless(options), 2);
  std::string error = testing::internal::GetCapturedStderr();
  EXPECT_NE(error.find(":2: unknown action 'hover'"), std::string::npos) << error;

  options = gallery(5);
  options.font = "/no/such/font.ttf";
  testing::internal::CaptureStderr();
  EXPECT_EQ(runHeadless(options), 2);
  error = testing::internal::GetCapturedStderr();
  EXPECT_NE(error.find("/no/such/font.ttf"), std::string::npos) << error;

  options = gallery(2);
  options.screenshot = "/no/such/dir/shot.png";
  testing::internal::CaptureStderr();
  EXPECT_EQ(runHeadless(options), 5);
  testing::internal::GetCapturedStderr();
  std::filesystem::remove(script);
  std::filesystem::remove_all(options.dataDir);
}

TEST(HeadlessScreenshotTest, ScriptedKeyF12WritesAScreenshotToo) {
  std::filesystem::path dir = temp("f12");
  std::filesystem::create_directories(dir);
  std::filesystem::path script = dir / "keys.txt";
  std::ofstream(script) << "0.05 key F12\n";
  RunOptions options = gallery(10);
  options.script = script.string();
  std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  testing::internal::CaptureStderr();
  int code = runHeadless(options);
  testing::internal::GetCapturedStderr();
  std::filesystem::current_path(before);
  EXPECT_EQ(code, 0);
  bool found = false;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() == ".png") found = true;
  }
  EXPECT_TRUE(found);
  std::filesystem::remove_all(dir);
  std::filesystem::remove_all(options.dataDir);
}

}  // namespace
