// A log line is one printable line whatever text it carries.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/core/QuotedText.h"

namespace {

TEST(Log, ALineCarriesEveryByteEscapedAndStaysOneBoundedLine) {
  struct Case {
    std::string message;
    const char* shows;
  };
  const Case cases[] = {
      {std::string("before\0after", 12), "before\\x00after"},
      {"one\ntwo\r\x1b[2J\x7f", "one\\x0Atwo\\x0D\\x1B[2J\\x7F"},
      {std::string(100000, 'L'), "... (100000 bytes)"},
      {"plain words, 中文", "plain words, 中文"},
      // C1 controls (CSI) and the marks that turn text around are escaped, not passed raw.
      {"a\xC2\x9B" "2Jb", "a\\u009B2Jb"},
      {"file\xE2\x80\xAE" "gpj.exe", "file\\u202Egpj.exe"},
      {"x\xE2\x81\xA6y\xE2\x81\xA9z\xE2\x80\x8F", "x\\u2066y\\u2069z\\u200F"},
      {"broken \xC0\xAF", "broken \\xC0\\xAF"},
      // The cap holds for what is written: 3000 escaped bytes would be 12000 characters.
      {std::string(3000, '\x01'), "... (3000 bytes)"},
      {std::string(1000, 'a') + std::string(1000, '\x1b'), "... (2000 bytes)"},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStderr();
    vt::logError("test", c.message);
    std::string line = testing::internal::GetCapturedStderr();
    EXPECT_NE(line.find(c.shows), std::string::npos) << line.substr(0, 200);
    EXPECT_EQ(line.find('\n'), line.size() - 1);
    EXPECT_LT(line.size(), 2100u);
  }
}

TEST(Log, QuotedTextEscapesC1ControlsAndDirectionMarks) {
  EXPECT_EQ(vt::quoted("a\xC2\x9B" "b\xE2\x80\xAE" "c"), "'a\\u009Bb\\u202Ec'");
  EXPECT_EQ(vt::quoted("\xC2\xA0\xE2\x80\x94"), "'\xC2\xA0\xE2\x80\x94'");  // NBSP, em dash
}

}  // namespace
