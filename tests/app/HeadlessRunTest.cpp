#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/HeadlessRun.h"
#include "platform/core/TempDir.h"

namespace {

// A missing or malformed file makes the parser throw, which fails the calling test at once.
nlohmann::json readJson(const std::filesystem::path& path) {
  std::ifstream in(path);
  return nlohmann::json::parse(in);
}

TEST(HeadlessRun, DemoSceneRunsAndReports) {
  TempDir dir;
  RunOptions options;
  options.headless = true;
  options.scene = "Demo";
  options.seconds = 10.0;
  options.seed = 1;
  options.dataDir = (dir.path() / "data").string();
  options.report = (dir.path() / "report.json").string();
  ASSERT_EQ(runHeadless(options), 0);
  nlohmann::json report = readJson(options.report);
  EXPECT_EQ(report["scene"], "Demo");
  EXPECT_EQ(report["seed"], 1);
  // Ten seconds at 60 frames a second.
  EXPECT_EQ(report["frames"], 600);
  EXPECT_DOUBLE_EQ(report["game_time"].get<double>(), 10.0);
  EXPECT_EQ(report["outcome"], "running");
  for (const char* key : {"median", "p99", "max"}) EXPECT_TRUE(report["frame_ms"].contains(key));
  // One mote every half second from t = 0; each lives three seconds, hidden for one of them.
  EXPECT_EQ(report["demo"]["spawned"], 21);
  // Spawns at 0, 0.5 and so on up to 10.0 s make 21. The 15 from 0 to 7.0 s have lived their three
  // seconds, leaving the 6 from 7.5 s on, two of which are in their hidden second.
  EXPECT_EQ(report["demo"]["destroyed"], 15);
  EXPECT_EQ(report["demo"]["alive"], 6);
  EXPECT_EQ(report["demo"]["visible"], 4);

  // The same seed gives the same run.
  options.report = (dir.path() / "again.json").string();
  ASSERT_EQ(runHeadless(options), 0);
  nlohmann::json again = readJson(options.report);
  // Frame times are measured and differ between runs, so they are dropped before the comparison.
  report.erase("frame_ms");
  again.erase("frame_ms");
  EXPECT_EQ(report, again);
}

// The three faults share one options object. Each step repairs the field broken before it, so that
// the error seen belongs to the new fault.
TEST(HeadlessRun, BadInputGivesOneLineAndANonZeroExit) {
  TempDir dir;
  RunOptions options;
  options.headless = true;
  options.frames = 1;
  options.dataDir = (dir.path() / "data").string();

  options.scene = "Nope";
  testing::internal::CaptureStderr();
  EXPECT_NE(runHeadless(options), 0);
  std::string message = testing::internal::GetCapturedStderr();
  EXPECT_NE(message.find("no scene named 'Nope'"), std::string::npos);
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1);

  options.scene = "Demo";
  // A plain file stands where the data directory should be, so the directory can be neither opened
  // nor created.
  std::ofstream(dir.path() / "file") << "x";
  options.dataDir = (dir.path() / "file").string();
  testing::internal::CaptureStderr();
  EXPECT_NE(runHeadless(options), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("data directory"), std::string::npos);

  options.dataDir = (dir.path() / "data").string();
  // The parent directory does not exist, and the run is expected to fail rather than create it.
  options.report = (dir.path() / "missing-dir" / "report.json").string();
  testing::internal::CaptureStderr();
  EXPECT_NE(runHeadless(options), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot write the report"),
            std::string::npos);
}

TEST(RunOptions, CommandLineChecks) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
  };
  std::vector<Case> cases{
      {{"--headless", "--scene", "Demo", "--seconds", "10", "--seed", "3"}, true},
      {{"--headless", "--frames", "120", "--report", "-"}, true},
      {{"--headless", "--seconds", "abc"}, false},
      {{"--headless", "--frames", "-4"}, false},
      {{"--headless", "--frames", "1.5"}, false},
      {{"--headless", "--seconds", "1", "--frames", "60"}, false},
      {{"--skirmish", "fungus"}, false},
      {{"--skirmish", "virus", "--difficulty", "3"}, false},
      {{"--skirmish", "virus", "--difficulty", "0.85"}, true},
      {{"--skirmish", "cancer", "--difficulty", "-0.1"}, false},
      {{"--unknown"}, false},
      {{"--headless", "--scene", "Stage1", "--summary", "s.png"}, true},
      {{"--scene", "Stage1", "--summary", "s.png"}, false},
      {{"--headless", "--skill", "novice"}, true},
      {{"--headless", "--skill", "grandmaster"}, false},
  };
  for (const Case& c : cases) {
    std::vector<std::string> storage{"vantorra"};
    storage.insert(storage.end(), c.args.begin(), c.args.end());
    std::vector<char*> argv;
    for (std::string& s : storage) argv.push_back(s.data());
    RunOptions options;
    testing::internal::CaptureStderr();
    auto code = parseRunOptions(static_cast<int>(argv.size()), argv.data(), options);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(!code.has_value(), c.ok) << testing::PrintToString(c.args);
    if (code) {
      EXPECT_NE(*code, 0);
    }
  }
  // A skill implies the autoplayer; the autoplayer alone plays as the expert.
  auto parsed = [](std::vector<std::string> args) {
    args.insert(args.begin(), "vantorra");
    std::vector<char*> argv;
    for (std::string& s : args) argv.push_back(s.data());
    RunOptions options;
    EXPECT_FALSE(parseRunOptions(static_cast<int>(argv.size()), argv.data(), options));
    return options;
  };
  RunOptions human = parsed({"--headless", "--skill", "human"});
  EXPECT_TRUE(human.autoplay);
  EXPECT_EQ(human.skill, "human");
  RunOptions expert = parsed({"--headless", "--autoplay"});
  EXPECT_TRUE(expert.autoplay);
  EXPECT_EQ(expert.skill, "expert");
  EXPECT_FALSE(parsed({"--headless"}).autoplay);

  RunOptions seconds;
  seconds.seconds = 2.5;
  EXPECT_EQ(seconds.frameLimit(), 150);
}

}  // namespace
