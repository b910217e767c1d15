#include "core/LanguageCodes.h"

#include <cctype>

namespace {

struct LocaleMapping {
  std::string_view language;  // lower-case language subtag
  std::string_view code;
};

// Device language → game language code. ISO 639-1 first, then the ISO 639-2
// bibliographic and terminology forms some platforms report.
constexpr LocaleMapping kLocaleMappings[] = {
    {"zh", "CN"}, {"zho", "CN"}, {"chi", "CN"},  // Chinese, simplified and traditional
    {"en", "EN"}, {"eng", "EN"},                 // English
    {"fr", "FY"}, {"fra", "FY"}, {"fre", "FY"},  // French
    {"it", "YY"}, {"ita", "YY"},                 // Italian
    {"de", "DU"}, {"deu", "DU"}, {"ger", "DU"},  // German
    {"es", "XB"}, {"spa", "XB"},                 // Spanish
    {"cs", "JK"}, {"ces", "JK"}, {"cze", "JK"},  // Czech
    {"ja", "RY"}, {"jpn", "RY"},                 // Japanese
    {"ko", "HY"}, {"kor", "HY"},                 // Korean
    {"pl", "PY"}, {"pol", "PY"},                 // Polish
    {"pt", "BX"}, {"por", "BX"},                 // Portuguese
    {"ru", "EY"}, {"rus", "EY"},                 // Russian
    {"tr", "TY"}, {"tur", "TY"},                 // Turkish
};

}  // namespace

bool isLanguageCode(std::string_view code) {
  for (const LanguageOption& option : kLanguageOptions) {
    if (option.code == code) return true;
  }
  return false;
}

std::string languageCodeForLocale(std::string_view localeTag) {
  std::string language;
  for (char c : localeTag) {
    if (c == '_' || c == '-' || c == '.' || c == '@') break;
    language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  for (const LocaleMapping& mapping : kLocaleMappings) {
    if (mapping.language == language) return std::string(mapping.code);
  }
  return "EN";
}
