#include "platform/render/FontLocator.h"

#include <filesystem>

namespace vt::FontLocator {

const std::vector<char32_t>& requiredCharacters() {
  static const std::vector<char32_t> characters = {U'中', U'文', U'あ', U'カ', U'한', U'가', U'Ж',
                                                   U'я',  U'Ő',  U'ł',  U'é',  U'℃',  U'°',  U'∞'};
  return characters;
}

std::optional<FontFile> locate(const std::string& overridePath, std::string& error) {
  if (!overridePath.empty()) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(overridePath, ec)) {
      error = "the font file '" + overridePath + "' (--font) does not exist";
      return std::nullopt;
    }
    return FontFile{overridePath, 0};
  }
  return findInstalled(error);
}

}  // namespace vt::FontLocator
