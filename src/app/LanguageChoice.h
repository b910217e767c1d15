#pragma once

#include <optional>
#include <string>
#include <string_view>

/// What `--lang` accepts: one of the game's language codes ("CN", "RY", ...; upper case, as
/// the game stores them) or a locale tag ("fr_FR", "pt-BR", "zh_Hant_TW", "de") of a language
/// the game has.
namespace LanguageChoice {

/// The game's language code for `text`; none for an unknown code or a locale of a language
/// the game does not have.
std::optional<std::string> codeFor(std::string_view text);
/// The accepted codes, comma-separated, for help and error lines.
std::string codeList();

}  // namespace LanguageChoice
