#pragma once

#include <array>
#include <string>
#include <string_view>

/// One entry of the game's language list: its code and the name it is shown as.
struct LanguageOption {
  std::string_view code;
  std::string_view shownName;
};

/// The 13 languages in list order (the order of the code language table).
inline constexpr std::array<LanguageOption, 13> kLanguageOptions{{
    {"CN", "中文"},
    {"EN", "English"},
    {"FY", "Français"},
    {"YY", "Italiano"},
    {"DU", "Deutsch"},
    {"XB", "Español"},
    {"JK", "Čeština"},
    {"RY", "日本語"},
    {"HY", "한국어"},
    {"PY", "Polski"},
    {"BX", "Português"},
    {"EY", "русский язык"},
    {"TY", "Türkçe"},
}};

/// Whether `code` is one of the 13 language codes.
bool isLanguageCode(std::string_view code);

/// Maps a device locale tag ("sv_SE", "zh_Hant_TW", "pt-BR", "en") to a language code by the
/// language table: every Chinese (simplified or traditional) gives "CN", French "FY",
/// Italian "YY", German "DU", Spanish "XB", Czech "JK", Japanese "RY", Korean "HY", Polish "PY",
/// Portuguese "BX", Russian "EY", Turkish "TY"; English and any other language give "EN".
/// Only the language subtag decides (ISO 639-1, or its ISO 639-2 forms); case and the
/// separator ('_' or '-') do not matter, and an encoding suffix (".UTF-8", "@euro") is ignored.
std::string languageCodeForLocale(std::string_view localeTag);
