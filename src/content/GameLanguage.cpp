#include "content/GameLanguage.h"

#include "core/Language.h"
#include "core/LanguageCodes.h"

namespace GameLanguage {

bool isCode(std::string_view code) { return isLanguageCode(code); }

std::string codeForLocale(std::string_view language) { return languageCodeForLocale(language); }

std::vector<std::string> codes() {
  std::vector<std::string> out;
  for (const LanguageOption& option : kLanguageOptions) out.emplace_back(option.code);
  return out;
}

std::string current() {
  return Language::currentlg.empty() ? Language::getSystemLanguage() : Language::currentlg;
}

void clearChoice() { Language::currentlg.clear(); }

Translations translations() {
  Language::TranslationStatus status = Language::status();
  return {status.from, status.loaded};
}

}  // namespace GameLanguage
