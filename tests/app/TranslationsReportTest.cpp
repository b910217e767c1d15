// The report says where the translations came from and whether they loaded; a game that finds
// none says so on stderr too.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/HeadlessRun.h"
#include "core/Language.h"
#include "platform/core/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Sets VANTORRA_ASSETS for one scope (unset for none) and starts and ends with a fresh
// translation table, so that the run reads the folder it is given.
class AssetsVariable {
 public:
  explicit AssetsVariable(const std::optional<fs::path>& value) {
    if (const char* old = std::getenv("VANTORRA_ASSETS")) saved_ = old;
    if (value) {
      setenv("VANTORRA_ASSETS", value->c_str(), 1);
    } else {
      unsetenv("VANTORRA_ASSETS");
    }
    Language::reset();
  }
  ~AssetsVariable() {
    if (saved_) {
      setenv("VANTORRA_ASSETS", saved_->c_str(), 1);
    } else {
      unsetenv("VANTORRA_ASSETS");
    }
    Language::reset();
  }
  AssetsVariable(const AssetsVariable&) = delete;
  AssetsVariable& operator=(const AssetsVariable&) = delete;

 private:
  std::optional<std::string> saved_;
};

nlohmann::json run(const TempDir& dir, const std::string& lang, std::string& printed) {
  RunOptions options;
  options.headless = true;
  options.scene = "Stage1";
  options.seconds = 2.0;
  options.seed = 1;
  options.lang = lang;
  options.omitFrameMs = true;
  options.dataDir = (dir.path() / "data").string();
  options.report = (dir.path() / "report.json").string();
  testing::internal::CaptureStderr();
  int code = runHeadless(options);
  printed = testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 0) << printed;
  std::ifstream in(options.report);
  return nlohmann::json::parse(in);
}

TEST(TranslationsReport, TheFolderTheTextsCameFromAndThatTheyLoaded) {
  const fs::path source = fs::path(VANTORRA_SOURCE_DIR) / "assets";
  struct Case {
    std::optional<fs::path> variable;
    const char* lang;
    const char* from;
  };
  // The test program sits in the build folder: without the variable the build's folder serves.
  for (const Case& c : {Case{std::nullopt, "EN", "build"}, Case{source, "CN", "VANTORRA_ASSETS"},
                        Case{source, "TY", "VANTORRA_ASSETS"}}) {
    SCOPED_TRACE(c.from + std::string(" ") + c.lang);
    TempDir dir;
    AssetsVariable variable(c.variable);
    std::string printed;
    nlohmann::json report = run(dir, c.lang, printed);
    EXPECT_EQ(report["language"], c.lang);
    EXPECT_EQ(report["translations"], (nlohmann::json{{"from", c.from}, {"loaded", true}}));
    EXPECT_EQ(printed.find("[language]"), std::string::npos) << printed;
  }
}

TEST(TranslationsReport, AFolderWithoutTranslationsIsReportedAndNamed) {
  TempDir dir;
  const fs::path empty = dir.path() / "no-data-here";
  fs::create_directories(empty);
  AssetsVariable variable(empty);
  std::string printed;
  nlohmann::json report = run(dir, "CN", printed);
  EXPECT_EQ(report["translations"], (nlohmann::json{{"from", "none"}, {"loaded", false}}));
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
  EXPECT_NE(printed.find("VANTORRA_ASSETS names"), std::string::npos) << printed;
  EXPECT_NE(printed.find("no-data-here"), std::string::npos) << printed;
}

}  // namespace
