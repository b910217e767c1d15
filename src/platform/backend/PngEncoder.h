#pragma once

#include <optional>
#include <string>

struct SDL_Surface;

namespace vt {

/// Encodes `surface` as PNG in memory, so that writing the file can be checked on its own.
/// None (with the reason in `error`) when the image library fails.
std::optional<std::string> encodePng(SDL_Surface* surface, std::string& error);

}  // namespace vt
