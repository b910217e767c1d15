#include "app/LanguageChoice.h"

#include <cctype>

#include "content/GameLanguage.h"

namespace LanguageChoice {
namespace {
// The lower-case language subtag of a locale tag ("pt" of "pt-BR.UTF-8"); none when the tag
// does not look like a locale (the subtag must be two or three letters).
std::optional<std::string> languageSubtag(std::string_view tag) {
  std::string language;
  size_t i = 0;
  for (; i < tag.size() && std::isalpha(static_cast<unsigned char>(tag[i])); ++i) {
    language += static_cast<char>(std::tolower(static_cast<unsigned char>(tag[i])));
  }
  if (language.size() < 2 || language.size() > 3) return std::nullopt;
  if (i < tag.size() && tag[i] != '_' && tag[i] != '-' && tag[i] != '.' && tag[i] != '@') {
    return std::nullopt;
  }
  for (; i < tag.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(tag[i]);
    if (!std::isalnum(c) && c != '_' && c != '-' && c != '.' && c != '@') return std::nullopt;
  }
  return language;
}
}  // namespace

std::optional<std::string> codeFor(std::string_view text) {
  if (GameLanguage::isCode(text)) return std::string(text);
  std::optional<std::string> language = languageSubtag(text);
  if (!language) return std::nullopt;
  std::string code = GameLanguage::codeForLocale(*language);
  // The locale table sends every language it does not list to English; asked for by name,
  // such a language is an error rather than silent English.
  if (code == "EN" && *language != "en" && *language != "eng") return std::nullopt;
  return code;
}

std::string codeList() {
  std::string out;
  for (const std::string& code : GameLanguage::codes()) {
    if (!out.empty()) out += ", ";
    out += code;
  }
  return out;
}

}  // namespace LanguageChoice
