// The translation table's data (assets/lang/<code>.json): key sets, texts, glyphs.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/Language.h"

namespace fs = std::filesystem;

namespace {

using OrderedTexts = std::vector<std::pair<std::string, std::string>>;

// One language file as written: its keys in file order with their texts.
OrderedTexts readOrdered(const std::string& code) {
  // The parse is told not to throw, so broken JSON comes back as a discarded value and is reported
  // as a failed expectation. Whatever is not an object gives an empty list, which then differs
  // from the expected keys in the key order test.
  fs::path file = Language::languageDirectory() / (code + ".json");
  std::ifstream in(file, std::ios::binary);
  EXPECT_TRUE(in.good()) << "cannot read " << file;
  std::stringstream content;
  content << in.rdbuf();
  // The ordered variant of the JSON type keeps keys in file order; the plain type would sort them
  // and make the order test meaningless.
  nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(content.str(), nullptr, false);
  EXPECT_FALSE(parsed.is_discarded()) << file << " is not valid JSON";
  EXPECT_TRUE(parsed.is_object()) << file;
  OrderedTexts out;
  if (!parsed.is_object()) return out;
  for (auto it = parsed.begin(); it != parsed.end(); ++it) {
    EXPECT_TRUE(it.value().is_string()) << code << " " << it.key();
    // A value that is not text keeps its place as an empty string, so the key sequence stays
    // complete.
    out.emplace_back(it.key(), it.value().is_string() ? it.value().get<std::string>() : "");
  }
  return out;
}

const std::map<std::string, OrderedTexts>& allFiles() {
  // The files are read once, on the first call, and shared by the tests after that. A failure
  // inside readOrdered is therefore reported under whichever test asks first.
  static const std::map<std::string, OrderedTexts> files = [] {
    std::map<std::string, OrderedTexts> out;
    for (const LanguageOption& option : Language::languages()) {
      out[std::string(option.code)] = readOrdered(std::string(option.code));
    }
    return out;
  }();
  return files;
}

// Decodes UTF-8; nullopt when the text is not valid UTF-8.
std::optional<std::vector<char32_t>> decodeUtf8(const std::string& text) {
  // The lead byte gives the sequence length and the top bits, and each following byte adds six
  // bits. For "é", bytes C3 A9: C3 & 1F is 3, one byte follows, and (3 << 6) | 29 gives E9.
  std::vector<char32_t> out;
  size_t i = 0;
  while (i < text.size()) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    int extra;
    char32_t cp;
    if (c < 0x80) {
      cp = c, extra = 0;
    } else if ((c & 0xE0) == 0xC0) {
      cp = c & 0x1F, extra = 1;
    } else if ((c & 0xF0) == 0xE0) {
      cp = c & 0x0F, extra = 2;
    } else if ((c & 0xF8) == 0xF0) {
      cp = c & 0x07, extra = 3;
    } else {
      return std::nullopt;
    }
    // A sequence cut off by the end of the text is refused before its bytes are read. A lead byte
    // C3 at the last index i gives i + 1 == size.
    if (extra > 0 && i + static_cast<size_t>(extra) >= text.size()) return std::nullopt;
    for (int k = 1; k <= extra; ++k) {
      unsigned char next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      cp = (cp << 6) | (next & 0x3F);
    }
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    // Bit patterns alone are not enough: C0 80 decodes to 0, which is below the two-byte minimum
    // 0x80 and so is an overlong form. Surrogates and values above 0x10FFFF are refused as well.
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

// Collects the ASCII digit groups as strings, so "get 200 gold coins" gives {"200"}. Bytes of
// multi-byte characters are outside '0' to '9' and simply end a run.
std::multiset<std::string> digitRuns(const std::string& text) {
  std::multiset<std::string> out;
  std::string run;
  // The added space ends a run that reaches the end of the text; without it "stage 10" would lose
  // its "10".
  for (char c : text + " ") {
    if (c >= '0' && c <= '9') {
      run += c;
    } else if (!run.empty()) {
      out.insert(run);
      run.clear();
    }
  }
  return out;
}

// The game's font: WenQuanYi Micro Hei, found with fontconfig, else at Debian's path.
std::string gameFontFile() {
  // If the command cannot be started or names another font, the fixed path is returned without
  // checking that it exists; the glyph test asserts that itself.
  std::string found;
  if (FILE* pipe = popen("fc-match -f '%{file}' 'WenQuanYi Micro Hei' 2>/dev/null", "r")) {
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) found += buffer;
    pclose(pipe);
  }
  // fc-match answers with some other font when this one is not installed.
  if (found.find("wqy-microhei") != std::string::npos && fs::exists(found)) return found;
  return "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
}

}  // namespace

TEST(LanguageData, KeyListHas151DistinctCaseSensitiveKeys) {
  const auto& keys = Language::keys();
  std::set<std::string_view> distinct(keys.begin(), keys.end());
  EXPECT_EQ(keys.size(), 151u);
  EXPECT_EQ(distinct.size(), 151u);
  EXPECT_TRUE(distinct.contains("nausea"));
  EXPECT_TRUE(distinct.contains("Nausea"));
  EXPECT_EQ(keys.front(), "menu0");
  EXPECT_EQ(keys.back(), "advice_cancer");
}

TEST(LanguageData, EveryLanguageHasExactlyTheKeysInTableOrder) {
  const auto& keys = Language::keys();
  ASSERT_EQ(allFiles().size(), 13u);
  for (const auto& [code, texts] : allFiles()) {
    std::vector<std::string> fileKeys;
    for (const auto& entry : texts) fileKeys.push_back(entry.first);
    std::vector<std::string> expected(keys.begin(), keys.end());
    // Comparing whole vectors catches a missing key, an extra key and a changed order in one
    // check.
    EXPECT_EQ(fileKeys, expected) << code << ".json";
  }
}

TEST(LanguageData, TheFacilityLoadsTheWholeTable) {
  Language::reset();
  ASSERT_TRUE(Language::load(Language::languageDirectory()));
  EXPECT_EQ(Language::lgdiction.size(), 13u);
  for (const auto& [code, texts] : Language::lgdiction) {
    EXPECT_EQ(texts.size(), 151u) << code;
  }
  Language::reset();
}

TEST(LanguageData, NoTextIsEmptyAndEveryTextIsValidUtf8) {
  for (const auto& [code, texts] : allFiles()) {
    for (const auto& [key, text] : texts) {
      EXPECT_FALSE(text.empty()) << code << " " << key;
      // Refuses texts made up of blanks alone. The search works on bytes, so one byte outside the
      // listed blanks is enough to pass.
      EXPECT_NE(text.find_first_not_of(" \t\r\n\u00a0"), std::string::npos) << code << " " << key;
      EXPECT_TRUE(decodeUtf8(text).has_value()) << code << " " << key << " is not valid UTF-8";
    }
  }
}

TEST(LanguageData, NumbersOfTheEnglishTextsAreKeptInEveryLanguage) {
  std::map<std::string, std::string> english(allFiles().at("EN").begin(),
                                             allFiles().at("EN").end());
  for (const auto& [code, texts] : allFiles()) {
    for (const auto& [key, text] : texts) {
      // A key absent from the English file yields an empty string and so no wanted numbers; the
      // key order test covers that case.
      std::multiset<std::string> wanted = digitRuns(english[key]);
      std::multiset<std::string> got = digitRuns(text);
      for (const std::string& number : wanted) {
        // Digit groups must match as strings: "200" is not satisfied by "2000". Extra numbers in a
        // translation are accepted.
        EXPECT_TRUE(got.contains(number)) << code << " " << key << " lacks " << number;
      }
    }
  }
}

TEST(LanguageData, ButtonLabelsAreShort) {
  // Keys that label a button or a short field (menu, pause panel, medicine panel, skirmish).
  const char* buttonKeys[] = {"menu0",        "menu1", "menu2",  "menu3",  "setting_resume",
                              "setting_back", "use",   "easy",   "medium", "hard",
                              "bacteria",     "virus", "cancer", "volume", "language"};
  for (const auto& [code, texts] : allFiles()) {
    std::map<std::string, std::string> byKey(texts.begin(), texts.end());
    for (const char* key : buttonKeys) {
      auto decoded = decodeUtf8(byKey[key]);
      ASSERT_TRUE(decoded.has_value());
      // The limit counts code points, not bytes: "Громкость" is 9 code points but 18 bytes in
      // UTF-8.
      EXPECT_LE(decoded->size(), 14u) << code << " " << key << ": " << byKey[key];
    }
  }
}

TEST(LanguageData, EveryCharacterHasAGlyphInTheGameFont) {
  std::string fontFile = gameFontFile();
  ASSERT_TRUE(fs::exists(fontFile))
      << "font not found: " << fontFile << " (Debian package fonts-wqy-microhei)";
  ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
  TTF_Font* font = TTF_OpenFont(fontFile.c_str(), 16);
  ASSERT_NE(font, nullptr) << TTF_GetError();

  int checked = 0;
  for (const auto& [code, texts] : allFiles()) {
    for (const auto& [key, text] : texts) {
      auto decoded = decodeUtf8(text);
      ASSERT_TRUE(decoded.has_value()) << code << " " << key;
      for (char32_t cp : *decoded) {
        ++checked;
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp)))
            << code << " " << key << ": no glyph for U+" << std::hex << std::uppercase
            << static_cast<unsigned>(cp);
      }
    }
  }
  // The shown names of the language list are drawn with the same font.
  for (const LanguageOption& option : Language::languages()) {
    auto decoded = decodeUtf8(std::string(option.shownName));
    ASSERT_TRUE(decoded.has_value());
    for (char32_t cp : *decoded) {
      EXPECT_TRUE(TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp)))
          << option.code << ": no glyph for U+" << std::hex << static_cast<unsigned>(cp);
    }
  }
  EXPECT_GT(checked, 13 * 151);
  TTF_CloseFont(font);
  TTF_Quit();
}
