#include "platform/core/ExecutablePath.h"

#include <SDL.h>

namespace vt {

std::filesystem::path executableDirectory() {
  // SDL reads /proc/self/exe on Linux and asks the system elsewhere; it needs no SDL_Init.
  char* base = SDL_GetBasePath();
  if (!base) return {};
  std::filesystem::path directory(base);
  SDL_free(base);
  // SDL ends the folder with a separator.
  if (!directory.has_filename()) directory = directory.parent_path();
  return directory;
}

}  // namespace vt
