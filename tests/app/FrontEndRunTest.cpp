// Whole runs of the game from its main menu, as `vantorra --headless --scene Face --script`.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/HeadlessRun.h"
#include "platform/core/TempDir.h"

namespace {

struct MenuScriptRun {
  TempDir dir;
  RunOptions options;
  int code = -1;
  nlohmann::json report;

  MenuScriptRun(const std::string& script, double seconds) {
    options.headless = true;
    options.scene = "Face";
    options.seconds = seconds;
    options.lang = "en_GB";
    options.dataDir = (dir.path() / "data").string();
    options.report = (dir.path() / "report.json").string();
    options.script = (dir.path() / "script.txt").string();
    std::ofstream(options.script) << script;
    code = runHeadless(options);
    std::ifstream in(options.report);
    report = nlohmann::json::parse(in, nullptr, false);
  }
};

TEST(FrontEndRun, MenuToTheFirstStageIsReported) {
  MenuScriptRun run(
      "0.5 click Canvas/Frame/menu/campaign\n"
      "2.0 click Canvas/Frame/list/Content/stage0\n"
      // The first press of the visit brings the video offer; the second starts the stage.
      "2.5 click Canvas/adpanel/card/cancel\n"
      "3.0 click Canvas/Frame/list/Content/stage0\n",
      14.0);
  ASSERT_EQ(run.code, 0);
  EXPECT_EQ(run.report["scene"], "Stage0");
  EXPECT_EQ(run.report["scenes"], nlohmann::json({"Face", "Campaign", "Stage0"}));
  EXPECT_EQ(run.report["store"], nlohmann::json::object());
  EXPECT_EQ(run.report["language"], "EN");
}

TEST(FrontEndRun, QuitEndsTheRunWithExitCodeZero) {
  MenuScriptRun run("0.5 click Canvas/Frame/menu/quit\n", 10.0);
  ASSERT_EQ(run.code, 0);
  EXPECT_EQ(run.report["scene"], "Face");
  // The run stopped shortly after the press instead of playing its ten seconds.
  EXPECT_LT(run.report["frames"].get<int>(), 60);
}

}  // namespace
