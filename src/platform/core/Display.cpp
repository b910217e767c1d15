#include "platform/core/Display.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cstdlib>
#include <string_view>

namespace vt {

bool displayAvailable() {
#ifdef __EMSCRIPTEN__
  // A page has its canvas; node, which runs the same build headless, has none.
  return EM_ASM_INT({ return typeof document !== "undefined" ? 1 : 0; }) != 0;
#else
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && (std::string_view(driver) == "dummy" || std::string_view(driver) == "offscreen")) {
    return false;
  }
#if defined(__linux__)
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return false;
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return true;
#endif
}

}  // namespace vt
