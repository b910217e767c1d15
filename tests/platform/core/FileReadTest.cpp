// The readers of outside files (input script, translations, font) refuse what is not a regular
// file of a sane size, at once and in words that say what lies there.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "core/Language.h"
#include "core/TranslationFile.h"
#include "platform/core/FileRead.h"
#include "platform/core/FileText.h"
#include "platform/core/TempDir.h"
#include "platform/input/InputScript.h"
#include "platform/render/FontLocator.h"

namespace {

namespace fs = std::filesystem;

// The limit is inclusive: 4096 bytes are read and 4097 refused. The expected message in the table
// spells the number out, so the two must change together.
constexpr std::uintmax_t kCap = 4096;

struct OddPathCase {
  const char* name;
  // Sets up whatever should lie at the path. It returns void, as the ASSERT macros used inside
  // require.
  std::function<void(const fs::path&)> make;
  // Empty: read whole.
  const char* problem;
};

// GoogleTest finds this function by its name and argument type, and prints the case's name instead
// of the struct's raw bytes.
void PrintTo(const OddPathCase& c, std::ostream* out) { *out << c.name; }

const OddPathCase kOddPaths[] = {
    {"missing", [](const fs::path&) {}, "does not exist"},
    {"inside_a_file", [](const fs::path&) {}, "does not exist"},
    {"directory", [](const fs::path& p) { fs::create_directories(p); }, "is a directory"},
    {"fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "is a FIFO"},
    {"endless_device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
     "is a device"},
    {"over_the_cap", [](const fs::path& p) { writeFile(p, std::string(kCap + 1, '#')); },
     "is larger than 4096 bytes"},
    // Neighbours: at the cap, empty, and through a link.
    {"at_the_cap", [](const fs::path& p) { writeFile(p, std::string(kCap, '#')); }, ""},
    {"empty", [](const fs::path& p) { writeFile(p, ""); }, ""},
    {"link_to_a_file",
     [](const fs::path& p) {
       writeFile(p.string() + ".real", "# text");
       fs::create_symlink(p.string() + ".real", p);
     },
     ""},
};

class OddPath : public ::testing::TestWithParam<OddPathCase> {};

TEST_P(OddPath, IsReadOrRefusedInWords) {
  TempDir dir;
  fs::path path = dir.path() / "file.json";
  // This row needs a different path, not just different content, so it is set up here: the parent
  // is a regular file, nothing can exist below it, and the answer must match that for a missing
  // file.
  if (std::string(GetParam().name) == "inside_a_file") {
    writeFile(path, "x");
    path /= "below";
  }
  GetParam().make(path);
  // Starts non-empty so that the check below shows a refused read clears the caller's text.
  std::string text = "left over";
  std::optional<std::string> problem = vt::readRegularFile(path, kCap, text);
  std::string expected = GetParam().problem;
  if (expected.empty()) {
    EXPECT_FALSE(problem) << *problem;
  } else {
    ASSERT_TRUE(problem);
    EXPECT_EQ(*problem, expected);
    EXPECT_TRUE(text.empty());
    // Searching from position 0 tests for a prefix. notRegularFile looks only at the kind of file,
    // so it reports each refusal except the one for size.
    EXPECT_EQ(vt::notRegularFile(path).has_value(), expected.rfind("is larger", 0) != 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, OddPath, ::testing::ValuesIn(kOddPaths),
                         [](const auto& info) { return std::string(info.param.name); });

// Each reader of outside files goes through the same checks and says what it met.
TEST(OutsideFiles, ScriptTranslationAndFontSayWhatLiesThere) {
  TempDir dir;
  // Opening a FIFO for blocking reads waits for a writer, and none ever comes here, so a reader
  // that opened it before checking would hang the test.
  fs::path fifo = dir.path() / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);

  std::string error;
  EXPECT_FALSE(vt::InputScript::load("/dev/zero", error));
  EXPECT_NE(error.find("cannot read the input script: it is a device"), std::string::npos) << error;
  EXPECT_FALSE(vt::InputScript::load(fifo.string(), error));
  EXPECT_NE(error.find("it is a FIFO"), std::string::npos) << error;
  fs::path big = dir.path() / "big.txt";
  // One byte past the limit is enough to be refused.
  writeFile(big, std::string(vt::InputScript::kMaxFileBytes + 1, '#'));
  EXPECT_FALSE(vt::InputScript::load(big.string(), error));
  EXPECT_NE(error.find("is larger than 8 MiB"), std::string::npos) << error;

  // All three paths exist, so the error must name what lies there rather than call it missing.
  for (const fs::path& font : {fifo, fs::path("/dev/null"), dir.path()}) {
    EXPECT_FALSE(vt::FontLocator::locate(font.string(), error));
    EXPECT_EQ(error.find("does not exist"), std::string::npos) << error;
    EXPECT_NE(error.find(" is a "), std::string::npos) << error;
  }

  fs::path lang = dir.path() / "lang";
  // A directory, a FIFO and an oversized file take the names of translation files, so no usable
  // one is left and load() must fail.
  fs::create_directories(lang / "CN.json");
  ASSERT_EQ(::mkfifo((lang / "EN.json").c_str(), 0644), 0);
  writeFile(lang / "DU.json", std::string(TranslationFile::kMaxFileBytes + 1, ' '));
  // The reasons go to stderr rather than into a returned error, so capturing has to start before
  // load().
  testing::internal::CaptureStderr();
  EXPECT_FALSE(Language::load(lang));
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("CN.json' is a directory"), std::string::npos) << log;
  EXPECT_NE(log.find("EN.json' is a FIFO"), std::string::npos) << log;
  EXPECT_NE(log.find("DU.json' is larger than"), std::string::npos) << log;
  // Language is reached through static calls, so what this test loaded or left behind is reset for
  // the tests that follow.
  Language::reset();
}

}  // namespace
