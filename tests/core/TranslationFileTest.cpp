// A translation file with one text or number the JSON reader cannot read loses only that key.
#include <gtest/gtest.h>

#include <string>

#include "core/TranslationFile.h"

namespace {

TEST(TranslationFile, ABadTextOrNumberLosesOnlyItsOwnKey) {
  struct Case {
    const char* name;
    std::string content;
  };
  const Case cases[] = {
      {"number_beyond_double", "{\"start\": \"Start\", \"n\": 1e400, \"back\": \"Back\"}"},
      {"broken_utf8", "{\"start\": \"Start\", \"bad\": \"x\xff\", \"back\": \"Back\"}"},
      {"raw_control_byte", "{\"start\": \"Start\", \"bad\": \"a\x01" "b\", \"back\": \"Back\"}"},
      {"lone_surrogate", "{\"start\": \"Start\", \"bad\": \"\\uDC00\", \"back\": \"Back\"}"},
      {"broken_key", "{\"start\": \"Start\", \"b\xc3\": \"Bad\", \"back\": \"Back\"}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TranslationFile::Texts texts;
    EXPECT_EQ(TranslationFile::parse(c.content, "DU.json", texts), "");
    EXPECT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts["start"], "Start");
    EXPECT_EQ(texts["back"], "Back");
  }
  TranslationFile::Texts texts;
  EXPECT_NE(TranslationFile::parse("{\"start\": \"Start\", ", "DU.json", texts), "")
      << "broken JSON is still refused whole";
}

}  // namespace
