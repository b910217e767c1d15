// A log line is one printable line whatever text it carries.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Log.h"

namespace {

// Captures stderr for each message and checks the escaped or shortened text, a newline only at the
// very end, and a length limit.
TEST(Log, ALineCarriesEveryByteEscapedAndStaysOneBoundedLine) {
  struct Case {
    std::string message;
    const char* shows;
  };
  // The explicit length 12 (6 + 1 + 5) keeps the zero byte, where a plain literal would stop.
  const Case cases[] = {
      {std::string("before\0after", 12), "before\\x00after"},
      {"one\ntwo\r\x1b[2J\x7f", "one\\x0Atwo\\x0D\\x1B[2J\\x7F"},
      {std::string(100000, 'L'), "... (100000 bytes)"},
      {"plain words, 中文", "plain words, 中文"},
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

}  // namespace
