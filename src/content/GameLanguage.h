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

}  // namespace GameLanguage
