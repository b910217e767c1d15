#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The game's languages as the app sees them: the codes it knows, a device locale's code, and
/// the language of the run.
namespace GameLanguage {

/// Whether `code` is one of the game's language codes.
bool isCode(std::string_view code);
/// The game's code for a locale's language subtag (English for a language it does not have).
std::string codeForLocale(std::string_view language);
/// The codes in the language list's order.
std::vector<std::string> codes();
/// The language the run shows: the chosen one, else the device's.
std::string current();
/// Forgets the choice made earlier in this process, so a new run chooses afresh.
void clearChoice();

/// Where the run's texts come from and whether they could be had.
struct Translations {
  /// The data folder's origin: "VANTORRA_ASSETS", "beside-executable", "share", "build", or
  /// "none" when no folder holding lang/ was found.
  std::string from;
  /// Whether the texts of the language shown and English's, which stand behind them, loaded.
  bool loaded = false;
};
/// The run's translations, reading the language shown and English first if not tried yet.
Translations translations();

}  // namespace GameLanguage
