#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

#include "app/HeadlessRun.h"
#include "app/RunSetup.h"
#include "content/battle/BattleContent.h"
#include "platform/audio/AudioSystem.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TempDir.h"
#include "platform/render/SpriteAtlas.h"

namespace {

// The data directory lies inside `dir`, so the TempDir must outlive the run.
RunOptions gallery(const TempDir& dir, int frames) {
  RunOptions options;
  options.headless = true;
  options.scene = "Gallery";
  options.frames = frames;
  options.dataDir = (dir.path() / "data").string();
  return options;
}

TEST(HeadlessScreenshot, IsWrittenWithoutADisplay) {
  TempDir dir;
  RunOptions options = gallery(dir, 5);
  options.screenshot = (dir.path() / "shot.png").string();
  ASSERT_EQ(runHeadless(options), 0);
  // Decoding the file proves more than its existence: a cut-off or empty one would give null here.
  SDL_Surface* picture = IMG_Load(options.screenshot.c_str());
  ASSERT_NE(picture, nullptr) << IMG_GetError();
  EXPECT_EQ(picture->w, 540);
  EXPECT_EQ(picture->h, 960);
  SDL_FreeSurface(picture);
}

// Code 2 stands for input that cannot be used, here the script or the font, and 5 for a picture
// that could not be written. The options are built anew for each fault so that an earlier one does
// not carry over.
TEST(HeadlessScreenshot, BadScriptFontOrPathIsOneClearFailure) {
  TempDir dir;
  std::filesystem::path script = dir.path() / "script.txt";
  std::ofstream(script) << "0 press 1 2\n0.5 hover 3 4\n";
  RunOptions options = gallery(dir, 5);
  options.script = script.string();
  testing::internal::CaptureStderr();
  EXPECT_EQ(runHeadless(options), 2);
  std::string error = testing::internal::GetCapturedStderr();
  EXPECT_NE(error.find("script.txt':2: unknown action 'hover'"), std::string::npos) << error;

  options = gallery(dir, 5);
  options.font = "/no/such/font.ttf";
  testing::internal::CaptureStderr();
  EXPECT_EQ(runHeadless(options), 2);
  error = testing::internal::GetCapturedStderr();
  EXPECT_NE(error.find("/no/such/font.ttf"), std::string::npos) << error;

  options = gallery(dir, 2);
  options.screenshot = (dir.path() / "no-such-dir" / "shot.png").string();
  testing::internal::CaptureStderr();
  EXPECT_EQ(runHeadless(options), 5);
  error = testing::internal::GetCapturedStderr();
  EXPECT_NE(error.find("cannot write the screenshot"), std::string::npos) << error;
}

TEST(HeadlessScreenshot, ScriptedF12WritesOneToo) {
  TempDir dir;
  std::filesystem::path script = dir.path() / "keys.txt";
  std::ofstream(script) << "0.05 key F12\n";
  RunOptions options = gallery(dir, 10);
  options.script = script.string();
  std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  testing::internal::CaptureStderr();
  int code = runHeadless(options);
  testing::internal::GetCapturedStderr();
  std::filesystem::current_path(before);
  EXPECT_EQ(code, 0);
  // Frame 3 is the first at or after 0.05 s; the picture goes under the data directory.
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "data" / "screenshots" / "vantorra-3.png"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "vantorra-3.png"));
}

// Two seconds of Stage1 headless, then a screenshot at `path`; with `paintFirst` every picture
// of the battle is painted before it starts. Returns the pictures still waiting and the clips
// synthesised before the screenshot, and the pictures still waiting after it.
struct Stage1Shot {
  size_t waitingBefore = 0;
  // The number of pictures in the atlas, painted or not, against which the waiting counts are
  // measured.
  size_t regions = 0;
  size_t clipsMade = 0;
  size_t waitingAfter = 0;
};
Stage1Shot shootStage1(const TempDir& dir, const std::string& path, bool paintFirst) {
  // The battle's static state is cleared before the engine starts and again after the block below
  // has destroyed it, so both battles of the test start alike.
  BattleContent::resetStaticHolders();
  Stage1Shot shot;
  {
    vt::Engine engine;
    RunOptions options;
    options.headless = true;
    options.autoDismiss = true;
    options.seed = 1;
    // Separate data directories keep anything the first battle saves from reaching the second.
    options.dataDir = (dir.path() / (paintFirst ? "eager" : "lazy")).string();
    std::string scene;
    // Expectations, not assertions: GoogleTest's ASSERT macros return without a value and so
    // cannot be used in a function that returns one.
    EXPECT_EQ(RunSetup::startEngine(engine, options, "Stage1", scene), std::nullopt);
    EXPECT_EQ(RunSetup::prepare(engine, options, true), std::nullopt);
    vt::HeadlessBackend backend;
    backend.attach(engine);
    engine.loadSceneNow(scene);
    vt::SpriteAtlas& atlas = engine.service<vt::SpriteAtlas>();
    if (paintFirst) {
      // Called for its effect: asking for a page's bitmap paints the pictures on it.
      for (const auto& page : atlas.pages()) page->bitmap();
    }
    for (int i = 0; i < 120; ++i) engine.frame(1.0 / 60.0);
    // The counters must be read before writeScreenshot(), which itself paints the pictures it
    // shows.
    shot.waitingBefore = atlas.waitingCount();
    shot.regions = atlas.regionCount();
    shot.clipsMade = engine.service<vt::AudioSystem>().madeCount();
    EXPECT_TRUE(RunSetup::writeScreenshot(engine, path));
    shot.waitingAfter = atlas.waitingCount();
  }
  BattleContent::resetStaticHolders();
  vt::setLogEnabled(true);
  return shot;
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string.
std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(HeadlessScreenshot, ABattlePaintsAndSynthesisesNothingUntilAPictureIsAskedFor) {
  TempDir dir;
  const std::string lazyPath = (dir.path() / "lazy.png").string();
  const std::string eagerPath = (dir.path() / "eager.png").string();
  Stage1Shot lazy = shootStage1(dir, lazyPath, false);
  EXPECT_GT(lazy.regions, 100u);
  // A dying organ cell reads the mean colour of its organ's living picture for its tint, so at
  // most those (eleven small ones) are painted before the screenshot.
  EXPECT_GE(lazy.waitingBefore + 11, lazy.regions) << "no battle picture painted";
  EXPECT_EQ(lazy.clipsMade, 0u) << "no sound synthesised without a device";
  EXPECT_LT(lazy.waitingAfter, lazy.waitingBefore) << "the screenshot painted what it shows";

  Stage1Shot eager = shootStage1(dir, eagerPath, true);
  EXPECT_LT(eager.waitingBefore, eager.regions);
  const std::string lazyBytes = bytesOf(lazyPath);
  // Without this check two missing screenshots would compare as equal empty strings.
  ASSERT_GT(lazyBytes.size(), 10000u);
  // A plain truth check, because EXPECT_EQ would print both binary files on failure.
  EXPECT_TRUE(lazyBytes == bytesOf(eagerPath))
      << "painted when first drawn, the battle looks as it does painted at start";
}

}  // namespace

namespace {

// One battle run must leave the report, the screenshot and the summary side by side. The same
// options with the Demo scene, which has no battle, must then be refused.
TEST(HeadlessSummary, IsWrittenBesideTheReportAndRefusedOutsideABattle) {
  TempDir dir;
  RunOptions options;
  options.headless = true;
  options.scene = "Stage1";
  options.autoDismiss = true;
  options.seconds = 12.0;
  options.dataDir = (dir.path() / "data").string();
  options.screenshot = (dir.path() / "battle.png").string();
  options.summary = (dir.path() / "summary.png").string();
  options.report = (dir.path() / "report.json").string();
  ASSERT_EQ(runHeadless(options), 0);
  EXPECT_TRUE(std::filesystem::exists(options.report));
  SDL_Surface* battle = IMG_Load(options.screenshot.c_str());
  SDL_Surface* summary = IMG_Load(options.summary.c_str());
  ASSERT_NE(summary, nullptr) << IMG_GetError();
  ASSERT_NE(battle, nullptr) << IMG_GetError();
  EXPECT_EQ(summary->w, 540);
  EXPECT_EQ(summary->h, 960);
  // The summary covers the battle with its own opaque backdrop.
  auto rgb = [](SDL_Surface* s, int x, int y) {
    Uint8 r = 0, g = 0, b = 0;
    // Rows are `pitch` bytes apart, which can be more than the width times the pixel size. The
    // read below takes four bytes, so the surface must have 32-bit pixels.
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    SDL_GetRGB(*reinterpret_cast<const Uint32*>(row + x * s->format->BytesPerPixel), s->format,
               &r, &g, &b);
    return std::array<int, 3>{r, g, b};
  };
  // The loaded pictures may have another pixel layout, so both are converted to the 32-bit form
  // that `rgb` reads. Each conversion makes a new surface.
  SDL_Surface* a = SDL_ConvertSurfaceFormat(summary, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_Surface* b = SDL_ConvertSurfaceFormat(battle, SDL_PIXELFORMAT_RGBA32, 0);
  // A point near the bottom left corner of the 540 by 960 picture must have exactly the backdrop's
  // colour.
  EXPECT_EQ(rgb(a, 4, 950), (std::array<int, 3>{0x12, 0x06, 0x0C}));
  // The battle has another colour at the same point, so the match above comes from the backdrop
  // and not from the scene behind it.
  EXPECT_NE(rgb(b, 4, 950), rgb(a, 4, 950));
  // The two conversions and the two loaded originals are separate surfaces, so four are freed.
  for (SDL_Surface* s : {a, b, battle, summary}) SDL_FreeSurface(s);

  options.scene = "Demo";
  // With no screenshot asked for, code 5 can only come from the summary.
  options.screenshot.clear();
  options.summary = (dir.path() / "demo.png").string();
  testing::internal::CaptureStderr();
  EXPECT_EQ(runHeadless(options), 5);
  std::string error = testing::internal::GetCapturedStderr();
  EXPECT_NE(error.find("--summary needs a battle scene"), std::string::npos) << error;
  EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1);
  // The refusal must not leave an empty or partial picture behind.
  EXPECT_FALSE(std::filesystem::exists(options.summary));
}

}  // namespace
