/*
 * Chooses the font file: a given path wins, otherwise findInstalled() searches.
 */
#include "platform/render/FontLocator.h"

#include <filesystem>

#include "platform/core/FileRead.h"
#include "platform/core/QuotedText.h"

namespace vt::FontLocator {

// Built on the first call and kept, so the returned reference stays valid.
const std::vector<char32_t>& requiredCharacters() {
  static const std::vector<char32_t> characters = {U'中', U'文', U'あ', U'カ', U'한', U'가', U'Ж',
                                                   U'я',  U'Ő',  U'ł',  U'é',  U'℃',  U'°',  U'∞'};
  return characters;
}

std::optional<FontFile> locate(const std::string& overridePath, std::string& error) {
  if (!overridePath.empty()) {
    if (std::optional<std::string> problem = notRegularFile(overridePath)) {
      error = "the font file " + quotedPath(overridePath) + " (--font) " + *problem;
      return std::nullopt;
    }
    // Takes face 0 and does not test the file against requiredCharacters(); only the regular-file
    // check applies to a given path.
    return FontFile{overridePath, 0};
  }
  return findInstalled(error);
}

}  // namespace vt::FontLocator
