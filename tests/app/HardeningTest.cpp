#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "app/HeadlessRun.h"
#include "app/RunOptions.h"
#include "app/RunSetup.h"
#include "content/GameContent.h"
#include "platform/core/FileText.h"
#include "platform/core/PersistentStore.h"
#include "platform/core/TempDir.h"

namespace {

namespace fs = std::filesystem;

struct Parsed {
  // Empty when the program should go on with `options`; otherwise the exit code, 0 for --help and
  // non-zero for a bad command line.
  std::optional<int> code;
  std::string error;
  RunOptions options;
};

// Runs the parser as main would, on writable copies of the arguments. The pointers are taken once
// `storage` is complete, because a later insertion could move the strings and leave argv dangling.
Parsed parse(const std::vector<std::string>& args) {
  std::vector<std::string> storage{"vantorra"};
  storage.insert(storage.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& s : storage) argv.push_back(s.data());
  Parsed out;
  testing::internal::CaptureStderr();
  out.code = parseRunOptions(static_cast<int>(argv.size()), argv.data(), out.options);
  out.error = testing::internal::GetCapturedStderr();
  return out;
}

// A bad command line: one short printable line naming the fault, and a non-zero exit.
struct BadArgsCase {
  const char* name;
  std::vector<std::string> args;
  const char* says;
};

// GoogleTest finds this overload by argument type and prints the case's name in its messages
// instead of the struct's raw bytes.
void PrintTo(const BadArgsCase& c, std::ostream* out) { *out << c.name; }

class BadCommandLine : public ::testing::TestWithParam<BadArgsCase> {};

TEST_P(BadCommandLine, IsOneShortLineAndANonZeroExit) {
  Parsed parsed = parse(GetParam().args);
  // An assertion rather than an expectation, because the next line dereferences the optional.
  ASSERT_TRUE(parsed.code);
  EXPECT_NE(*parsed.code, 0);
  const std::string& line = parsed.error;
  EXPECT_NE(line.find(GetParam().says), std::string::npos) << line;
  EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
  EXPECT_LT(line.size(), 400u);
  // The last character, the newline, is left out. The cast matters where char is signed: there a
  // byte such as 0xFF would be negative and fail the comparison although it is no control byte.
  for (char c : line.substr(0, line.size() - 1)) {
    EXPECT_GE(static_cast<unsigned char>(c), 0x20) << "raw control byte in: " << line;
  }
}

const BadArgsCase kBadArgs[] = {
    {"difficulty_nan", {"--skirmish", "virus", "--difficulty", "nan"}, "from 0 to 1, got 'nan'"},
    {"difficulty_inf", {"--difficulty", "inf"}, "from 0 to 1"},
    {"seconds_1e12", {"--headless", "--seconds", "1e12"}, "more frames than a run can count"},
    {"seconds_40000000", {"--headless", "--seconds", "40000000"}, "at most 35791394 seconds"},
    {"seconds_wrapping_to_60", {"--headless", "--seconds", "71582789.27"}, "more frames"},
    {"seconds_1e17", {"--headless", "--seconds", "1e17"}, "more frames than a run can count"},
    {"seconds_1e18", {"--headless", "--seconds", "1e18"}, "more frames than a run can count"},
    {"seconds_2_64_over_60", {"--headless", "--seconds", "307445734561825860"}, "more frames"},
    {"seconds_double_max", {"--headless", "--seconds", "1.797e308"}, "more frames"},
    {"seconds_nan", {"--headless", "--seconds", "nan"}, "expected a number >= 0"},
    {"frames_past_int", {"--headless", "--frames", "3000000000"}, "at most 2147483647 frames"},
    {"unknown_language_code", {"--lang", "XX"}, "unknown language 'XX'"},
    {"language_the_game_lacks", {"--lang", "sv_SE"}, "unknown language 'sv_SE'"},
    {"lower_case_code", {"--lang", "fy"}, "unknown language 'fy'"},
    {"overlong_token", {"--lang", std::string(5000, 'q')}, "... (5000 bytes)"},
    {"binary_token", {"--scene", "Demo", "--frames", std::string("1\x01\x02\x7f\xff", 5)}, "\\x01"},
    {"window_without_height", {"--window", "540"}, "expected WIDTHxHEIGHT"},
    {"window_too_small", {"--window", "20x30"}, "each 120 to 16384, got '20x30'"},
    {"window_negative", {"--window", "540x-960"}, "expected WIDTHxHEIGHT"},
    {"window_too_large", {"--window", "99999x960"}, "got '99999x960'"},
    {"binary_unknown_option", {std::string("--\x1b[31mred", 9) + std::string(3000, 'r')}, "\\x1B"},
};

// The case name becomes part of the test's name, so it must be unique in the table and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, BadCommandLine, ::testing::ValuesIn(kBadArgs),
                         [](const auto& info) { return std::string(info.param.name); });

// The parser takes the game's own codes as well as locales, with "-" or "_" before the region and
// with an encoding suffix. What it stores is the game's code, so "pt-BR" ends up as "BX" and
// "ja_JP.UTF-8" as "RY".
TEST(RunOptions, LanguageCodesAndLocalesAreAcceptedAsTheGamesCode) {
  const std::pair<const char*, const char*> cases[] = {
      {"CN", "CN"}, {"RY", "RY"}, {"EN", "EN"},    {"fr_FR", "FY"},      {"pt-BR", "BX"},
      {"de", "DU"}, {"DE", "DU"}, {"en_GB", "EN"}, {"zh_Hant_TW", "CN"}, {"ja_JP.UTF-8", "RY"},
  };
  for (auto [given, code] : cases) {
    Parsed parsed = parse({"--lang", given});
    EXPECT_FALSE(parsed.code) << given << ": " << parsed.error;
    EXPECT_EQ(parsed.options.lang, code) << given;
  }
}

TEST(RunOptions, DefaultsAreTheFirstBattleAtDifficultyZero) {
  Parsed parsed = parse({"--skirmish", "bacteria"});
  ASSERT_FALSE(parsed.code);
  EXPECT_EQ(parsed.options.difficulty, 0.0f);
  EXPECT_EQ(GameContent::windowScene(), "Face");
  RunOptions huge;
  huge.seconds = 1e12;  // set in code, past the checks: clamped, never wrapped
  EXPECT_EQ(huge.frameLimit(), INT_MAX);
}

TEST(RunOptions, HelpListsTheScenes) {
  testing::internal::CaptureStdout();
  Parsed parsed = parse({"--help"});
  std::string help = testing::internal::GetCapturedStdout();
  // Code 0, not an empty one: help ends the program, but successfully. An empty optional would
  // fail this comparison as well.
  ASSERT_EQ(parsed.code, 0);
  for (const char* scene : {"Stage0", "Stage1", "Stage9", "Battlefield", "Gallery"}) {
    EXPECT_NE(help.find(scene), std::string::npos) << scene;
  }
  EXPECT_NE(help.find("--no-frame-ms"), std::string::npos);
  // The window opens the main menu.
  EXPECT_EQ(help.find("window opens Stage1"), std::string::npos);
  EXPECT_NE(help.find("the window opens the main menu Face"), std::string::npos);
  EXPECT_NE(help.find("--window"), std::string::npos);
}

// Without the option the size stays empty, so a caller can tell "not given" from a chosen size.
// Either case of the letter x separates the two numbers.
TEST(RunOptions, WindowSizeIsWidthByHeightInPixels) {
  Parsed none = parse({});
  ASSERT_FALSE(none.code);
  EXPECT_FALSE(none.options.window);
  for (const char* text : {"1080x2340", "1080X2340"}) {
    Parsed parsed = parse({"--window", text});
    ASSERT_FALSE(parsed.code) << parsed.error;
    ASSERT_TRUE(parsed.options.window);
    EXPECT_EQ(*parsed.options.window, (std::pair{1080, 2340}));
  }
}

// The cheapest run that still goes through start, frames and shutdown. Its data directory lies
// inside `dir`, so the TempDir must outlive every run made with these options.
RunOptions quickRun(const TempDir& dir) {
  RunOptions options;
  options.headless = true;
  options.scene = "Demo";
  options.frames = 3;
  options.dataDir = (dir.path() / "data").string();
  return options;
}

// Points the process's stdout somewhere else for the life of the object (-1: closed).
class StdoutSwap {
 public:
  // The flush comes first so that text already buffered goes to the old target. The caller keeps
  // ownership of `replacement`; dup2 makes a second descriptor for it.
  explicit StdoutSwap(int replacement) {
    std::fflush(stdout);
    saved_ = ::dup(STDOUT_FILENO);
    if (replacement < 0) {
      ::close(STDOUT_FILENO);
    } else {
      ::dup2(replacement, STDOUT_FILENO);
    }
  }
  ~StdoutSwap() {
    // Failed writes leave the stream's error flag set, and it would stay set after the descriptor
    // is restored, so it is cleared for whoever uses stdout next.
    std::clearerr(stdout);
    ::dup2(saved_, STDOUT_FILENO);
    ::close(saved_);
  }

 private:
  // A duplicate of the original stdout, owned by this object and closed once it has been put back.
  int saved_ = -1;
};

// A write that does not reach its target: one line and a non-zero exit, never "written".
struct WriteFailureCase {
  const char* name;
  // Changes the options of a quick run so that one of its outputs goes to a target that fails.
  std::function<void(RunOptions&)> aim;
  bool fullStdout;
  bool closedStdout;
  const char* says;
};

void PrintTo(const WriteFailureCase& c, std::ostream* out) { *out << c.name; }

class FailedWrite : public ::testing::TestWithParam<WriteFailureCase> {};

// /dev/full can be opened like a normal file, but each write to it fails with "No space left on
// device". That tests the error at write or flush time, which a check of the open alone would
// miss.
TEST_P(FailedWrite, IsOneLineAndANonZeroExit) {
  TempDir dir;
  RunOptions options = quickRun(dir);
  GetParam().aim(options);
  int full = ::open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  int code = 0;
  testing::internal::CaptureStderr();
  {
    // The swap lives in its own block so that stdout is back before GoogleTest prints anything.
    // With both flags false it stays empty and stdout is untouched.
    std::optional<StdoutSwap> swap;
    if (GetParam().fullStdout) swap.emplace(full);
    if (GetParam().closedStdout) swap.emplace(-1);
    code = runHeadless(options);
  }
  std::string error = testing::internal::GetCapturedStderr();
  ::close(full);
  EXPECT_NE(code, 0);
  EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
  EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
  EXPECT_EQ(error.find("written"), std::string::npos) << error;
}

// The two booleans are fullStdout and closedStdout, in that order. The closed case expects the
// message without naming the system's reason.
const WriteFailureCase kFailedWrites[] = {
    {"report_to_full_stdout", [](RunOptions& o) { o.report = "-"; }, true, false,
     "cannot write the report to 'stdout': No space left"},
    {"report_to_closed_stdout", [](RunOptions& o) { o.report = "-"; }, false, true,
     "cannot write the report to 'stdout'"},
    {"report_to_full_disk", [](RunOptions& o) { o.report = "/dev/full"; }, false, false,
     "cannot write the report to '/dev/full': No space left"},
    {"screenshot_to_full_disk",
     [](RunOptions& o) {
       o.scene = "Gallery";
       o.screenshot = "/dev/full";
     },
     false, false, "cannot write the screenshot '/dev/full': No space left"},
};

INSTANTIATE_TEST_SUITE_P(Table, FailedWrite, ::testing::ValuesIn(kFailedWrites),
                         [](const auto& info) { return std::string(info.param.name); });

// Each case stores a language, runs with or without --lang, then looks at the report and the
// store. With "FY" stored and "CN" given, the report says "CN" while the store still holds "FY".
TEST(HeadlessRun, ExplicitLanguageWinsForTheRunWithoutBeingStored) {
  struct Case {
    const char* stored;  // "" for none
    const char* lang;    // "" for no --lang
    const char* reported;
  };
  const Case cases[] = {
      {"FY", "CN", "CN"}, {"FY", "", "FY"}, {"", "ja_JP", "RY"}, {"DU", "EN", "EN"}};
  for (const Case& c : cases) {
    TempDir dir;
    RunOptions options = quickRun(dir);
    options.report = (dir.path() / "report.json").string();
    options.lang = c.lang;
    // An empty string stands for "nothing stored": the write is skipped, and getString gives ""
    // for the missing key, so the same field serves the comparison after the run.
    if (*c.stored) {
      vt::PersistentStore store;
      ASSERT_FALSE(store.open(options.dataDir));
      store.setString("language", c.stored);
    }
    ASSERT_EQ(runHeadless(options), 0);
    EXPECT_EQ(nlohmann::json::parse(readFile(options.report))["language"], c.reported) << c.lang;
    vt::PersistentStore after;
    ASSERT_FALSE(after.open(options.dataDir));
    EXPECT_EQ(after.getString("language"), c.stored) << "--lang is never stored";
  }

  TempDir dir;
  RunOptions options = quickRun(dir);
  // Set directly, the bad code never passes the command line parser, so this shows that
  // runHeadless checks the language itself and returns 2.
  options.lang = "XX";
  testing::internal::CaptureStderr();
  EXPECT_EQ(runHeadless(options), 2);
  std::string error = testing::internal::GetCapturedStderr();
  EXPECT_NE(error.find("unknown language 'XX'"), std::string::npos) << error;
  EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
}

// A write that fails part-way (a full disk, here a file-size limit) leaves the last good file
// as it was, for every output: the report (and so the data directory's last-battle.json, which
// is the report of a run without a display), the screenshot and the summary.
TEST(HeadlessRun, AFailedWriteLeavesTheLastGoodFileWhole) {
  struct Case {
    const char* name;
    std::function<void(RunOptions&, const std::string& path)> aim;
  };
  const Case cases[] = {
      {"report",
       [](RunOptions& o, const std::string& p) {
         o.scene = "Stage1";
         o.report = p;
       }},
      {"screenshot",
       [](RunOptions& o, const std::string& p) {
         o.scene = "Gallery";
         o.screenshot = p;
       }},
      {"summary",
       [](RunOptions& o, const std::string& p) {
         o.scene = "Stage1";
         o.autoDismiss = true;
         o.summary = p;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    RunOptions options = quickRun(dir);
    std::string path = (dir.path() / "out").string();
    c.aim(options, path);
    ASSERT_EQ(runHeadless(options), 0);
    std::string good = readFile(path);
    ASSERT_GT(good.size(), 2048u);
    options.seed = 2;
    pid_t child = ::fork();
    if (child == 0) {
      std::signal(SIGXFSZ, SIG_IGN);
      rlimit limit{2048, 2048};
      ::setrlimit(RLIMIT_FSIZE, &limit);
      int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, STDERR_FILENO);
      ::_exit(runHeadless(options));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 0);
    EXPECT_EQ(readFile(path), good);
    for (const auto& entry : fs::directory_iterator(dir.path())) {
      EXPECT_NE(entry.path().extension(), ".tmp") << "a temporary file was left behind";
    }
  }
}

// A choice made where nothing can be saved holds for the run, but the report's `store` shows
// what is on disk and counts the save that failed.
TEST(HeadlessRun, TheReportShowsTheStoreOnDiskAndCountsFailedSaves) {
  TempDir dir;
  RunOptions options = quickRun(dir);
  options.scene = "Settingface";
  // 120 frames are two seconds of game time, enough for both clicks of the script, at 0.5 s and 1
  // s.
  options.frames = 120;
  fs::path out = dir.path() / "out";
  fs::create_directories(out);
  // The child may run as user nobody and still has to read the script and write its report here,
  // so the directory is open to everyone.
  fs::permissions(out, fs::perms::all);
  options.report = (out / "report.json").string();
  fs::path script = out / "script.txt";
  std::ofstream(script) << "0.5 click Canvas/Frame/language/current\n"
                           "1 click Canvas/Frame/languages/Content/langDU\n";
  options.script = script.string();
  {
    vt::PersistentStore store;
    ASSERT_FALSE(store.open(options.dataDir));
    // A value stored beforehand means prefs.json exists in both passes, so the read-only one has
    // something on disk to compare.
    store.setInt("stage", 6);
  }
  for (bool readOnly : {false, true}) {
    SCOPED_TRACE(readOnly ? "read-only" : "writable");
    // Read and execute let the run list and enter the directory but create nothing in it. The bits
    // for others are needed because the child may no longer be the owner.
    fs::permissions(options.dataDir, readOnly ? fs::perms::owner_read | fs::perms::owner_exec |
                                                    fs::perms::others_read | fs::perms::others_exec
                                              : fs::perms::owner_all);
    // A process that gives up root cannot take it back, so a child does it and the test keeps its
    // rights. The group changes before the user, as setgid needs the rights setuid drops. The
    // child leaves with _exit, which skips the exit handlers and buffered output inherited from
    // the test. Code 77 says the user could not be changed.
    pid_t child = ::fork();
    if (child == 0) {
      // As root, a directory's mode does not stop writes: run as user nobody.
      if (readOnly && ::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
        ::_exit(77);
      }
      ::_exit(runHeadless(options));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // False if a signal killed the child; the exit status has a meaning only after a normal exit.
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "cannot run as a user without write access";
    ASSERT_EQ(WEXITSTATUS(status), 0);
    nlohmann::json report = nlohmann::json::parse(readFile(options.report));
    EXPECT_EQ(report["language"], "DU");
    // Picking the language is the one save that fails in the read-only pass. The run still reports
    // "DU", while the file keeps the stage without a language.
    EXPECT_EQ(report["store_saves_failed"], readOnly ? 1 : 0);
    nlohmann::json onDisk =
        nlohmann::json::parse(readFile(fs::path(options.dataDir) / "prefs.json"));
    EXPECT_EQ(report["store"], onDisk);
    EXPECT_EQ(onDisk.contains("language"), !readOnly);
    // Removing a file needs write permission on its directory, so the mode is restored first. The
    // stage is then stored afresh, which gives the second pass the same starting point as the
    // first.
    fs::permissions(options.dataDir, fs::perms::owner_all);
    fs::remove(options.report);
    fs::remove(fs::path(options.dataDir) / "prefs.json");
    vt::PersistentStore store;
    ASSERT_FALSE(store.open(options.dataDir));
    store.setInt("stage", 6);
  }
}

TEST(HeadlessRun, WithoutFrameTimesTwoEqualRunsGiveByteIdenticalReports) {
  TempDir dir;
  fs::path script = dir.path() / "script.txt";
  std::ofstream(script) << "0.5 press 270 480\n0.6 move 300 500\n0.7 release\n1 key Escape\n";
  std::string reports[2];
  for (std::string& report : reports) {
    RunOptions options = quickRun(dir);
    options.scene = "Stage1";
    options.autoDismiss = true;
    options.seconds = 5.0;
    // quickRun() sets three frames; clearing that leaves the five seconds as the limit, 300 frames
    // at 60 a second.
    options.frames.reset();
    options.seed = 7;
    options.script = script.string();
    options.omitFrameMs = true;
    options.report = (dir.path() / "report.json").string();
    ASSERT_EQ(runHeadless(options), 0);
    // Both runs write to the same path, so the text is read before the next run overwrites it.
    report = readFile(options.report);
  }
  // Compared as text, not as parsed JSON, so key order and number formatting must match too.
  EXPECT_EQ(reports[0], reports[1]);
  nlohmann::json parsed = nlohmann::json::parse(reports[0]);
  EXPECT_FALSE(parsed.contains("frame_ms"));
  EXPECT_EQ(parsed["scene"], "Stage1");
  EXPECT_EQ(parsed["frames"], 300);
}

}  // namespace
