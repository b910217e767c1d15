// The browser's font: the one packed into the page's data by the web build.
#include <filesystem>

#include "platform/render/FontLocator.h"

namespace vt::FontLocator {

std::optional<FontFile> findInstalled(std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(VANTORRA_PACKED_FONT, ec)) {
    error = std::string("the page's data has no font at '") + VANTORRA_PACKED_FONT +
            "'; the web build packs it";
    return std::nullopt;
  }
  return FontFile{VANTORRA_PACKED_FONT, 0};
}

}  // namespace vt::FontLocator
