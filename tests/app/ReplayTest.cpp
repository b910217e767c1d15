// `--record FILE` and `--script FILE` of that recording: the replay steps the game exactly as the
// recorded run did and gives the same report, whoever played (the autoplayer, the random-input
// player, a window's uneven frames).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/HeadlessRun.h"
#include "app/RunOptions.h"
#include "platform/core/FileText.h"
#include "platform/core/TempDir.h"
#include "soak/RandomPlayer.h"

namespace {

namespace fs = std::filesystem;

RunOptions battle(const TempDir& dir, const std::string& name) {
  RunOptions options;
  options.headless = true;
  options.scene = "Stage1";
  options.autoDismiss = true;
  options.omitFrameMs = true;
  options.dataDir = (dir.path() / ("data-" + name)).string();
  options.report = (dir.path() / (name + ".json")).string();
  return options;
}

// Records `recorded`, then replays the recording headless on a fresh data directory; both
// reports.
std::pair<std::string, std::string> recordAndReplay(const TempDir& dir, RunOptions recorded) {
  recorded.record = (dir.path() / "run.rec").string();
  EXPECT_EQ(runHeadless(recorded), 0);
  RunOptions replay;
  replay.headless = true;
  replay.omitFrameMs = true;
  replay.script = recorded.record;
  replay.dataDir = (dir.path() / "data-replay").string();
  replay.report = (dir.path() / "replay.json").string();
  EXPECT_EQ(runHeadless(replay), 0);
  return {readFile(recorded.report), readFile(replay.report)};
}

TEST(Replay, TheAutoplayersRunReplaysToTheSameReport) {
  TempDir dir;
  RunOptions options = battle(dir, "autoplay");
  options.autoplay = true;
  options.seconds = 40.0;
  auto [recorded, replayed] = recordAndReplay(dir, options);
  EXPECT_EQ(replayed, recorded);
  nlohmann::json report = nlohmann::json::parse(recorded);
  EXPECT_EQ(report["autoplay"], true);
  EXPECT_GT(report["autoplay_gestures"].get<int>(), 5) << "the run did something worth replaying";
}

TEST(Replay, TheRandomPlayersRunReplaysToTheSameReport) {
  TempDir dir;
  RunOptions options = battle(dir, "random");
  options.seed = 5;
  options.seconds = 20.0;
  options.script = (dir.path() / "random.txt").string();
  writeFile(options.script, RandomPlayer::script(11, 20.0));
  auto [recorded, replayed] = recordAndReplay(dir, options);
  EXPECT_EQ(replayed, recorded);
  EXPECT_EQ(nlohmann::json::parse(replayed)["seed"], 5);
}

// A window's frames are uneven and its screen is not the headless one: the replay takes both
// from the recording, so two replays agree and the game runs on the recorded steps.
TEST(Replay, UnevenFramesAndTheScreenComeFromTheRecording) {
  TempDir dir;
  std::string text =
      "# vantorra recording 1\nset scene Demo\nset seed 3\nstore {}\n";
  double total = 0.0;
  for (int i = 0; i < 600; ++i) {
    float step = i % 7 == 0 ? 0.1f : (i % 3 == 0 ? 0.0331f : 0.0165f);
    total += step;
    text += "frame " + std::to_string(step) + "\n";
    if (i == 0) text += "screen 600 1000\n";
    if (i == 200) text += "event pointermove 300 500 0 0 escape\nevent pointerdown 300 500 0 0 escape\n";
    if (i == 203) text += "event pointerup 300 500 0 0 escape\n";
  }
  fs::path recording = dir.path() / "window.rec";
  writeFile(recording, text);
  std::string reports[2];
  for (std::string& report : reports) {
    RunOptions replay;
    replay.headless = true;
    replay.omitFrameMs = true;
    replay.reportUnits = true;
    replay.script = recording.string();
    replay.dataDir = (dir.path() / "data").string();
    replay.report = (dir.path() / "replay.json").string();
    ASSERT_EQ(runHeadless(replay), 0);
    report = readFile(replay.report);
  }
  EXPECT_EQ(reports[0], reports[1]);
  nlohmann::json report = nlohmann::json::parse(reports[0]);
  EXPECT_EQ(report["frames"], 600);
  EXPECT_EQ(report["seed"], 3);
  // About 20 s, where 600 frames of 1/60 s would be 10.
  EXPECT_NEAR(report["game_time"].get<double>(), total, 0.01);
  EXPECT_FALSE(fs::exists(dir.path() / "data" / "prefs.json")) << "a replay leaves the store";

  RunOptions shot;
  shot.headless = true;
  shot.script = recording.string();
  shot.dataDir = (dir.path() / "data").string();
  shot.screenshot = (dir.path() / "shot.png").string();
  ASSERT_EQ(runHeadless(shot), 0);
  SDL_Surface* picture = IMG_Load(shot.screenshot.c_str());
  ASSERT_NE(picture, nullptr) << IMG_GetError();
  EXPECT_EQ(picture->w, 600);
  EXPECT_EQ(picture->h, 1000);
  SDL_FreeSurface(picture);
}

TEST(Replay, ABadRecordingIsOneLineAndExitTwo) {
  const std::pair<const char*, const char*> cases[] = {
      {"frame x\n", ":2: expected: frame SECONDS"},
      {"frame 0.1\nevent jump 0 0 0 0 escape\n", ":3: unknown event 'jump'"},
      {"event pointerup 0 0 0 0 escape\n", ":2: 'event' before the first frame"},
      {"frame 0.1\nevent pointerup 1e39 0 0 0 escape\n", ":3: a value of the event"},
      {"frame 0.1\nevent keydown 0 0 0 0 hyper\n", ":3: unknown key 'hyper'"},
      {"frame 0.1\nscreen 0 960\n", ":3: expected: screen WIDTH HEIGHT"},
      {"bogus\n", ":2: unknown line 'bogus'"},
  };
  for (const auto& [body, says] : cases) {
    SCOPED_TRACE(body);
    TempDir dir;
    RunOptions replay;
    replay.headless = true;
    replay.script = (dir.path() / "bad.rec").string();
    replay.dataDir = (dir.path() / "data").string();
    writeFile(replay.script, std::string("# vantorra recording 1\n") + body);
    testing::internal::CaptureStderr();
    int code = runHeadless(replay);
    std::string error = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 2);
    EXPECT_NE(error.find(says), std::string::npos) << error;
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
  }
}

}  // namespace
