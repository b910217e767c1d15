#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vt {

/// A font file and the face inside it (a .ttc holds several).
struct FontFile {
  std::string path;
  int index = 0;
};

/// Finds the one font the game draws every text with.
namespace FontLocator {

/// Characters the font must have: Chinese, Japanese kana, Korean Hangul, Cyrillic, Latin
/// Extended and the symbols the game's texts use.
const std::vector<char32_t>& requiredCharacters();

/// The font to use: `overridePath` when given (it must exist), else `findInstalled`. None,
/// with a one-line `error` saying what to install or pass, when there is no such font.
std::optional<FontFile> locate(const std::string& overridePath, std::string& error);

/// The platform's font: on the desktop the first system font that has every required
/// character, found through fontconfig (WenQuanYi Micro Hei first); in the browser the font
/// packed into the page's data. None with a one-line `error` when there is none.
std::optional<FontFile> findInstalled(std::string& error);

}  // namespace FontLocator
}  // namespace vt
