#include "platform/backend/SoundLibraryLog.h"

#ifdef __EMSCRIPTEN__

namespace vt {

// The browser's sound goes through Web Audio; there is no ALSA to quiet, nor a library to load.
void quietSoundLibrary() {}

}  // namespace vt

#else

#include <dlfcn.h>

namespace vt {
namespace {
// The shape of ALSA's error handler (snd_lib_error_handler_t).
using ErrorHandler = void (*)(const char* file, int line, const char* function, int err,
                              const char* format, ...);
using SetErrorHandler = int (*)(ErrorHandler);

void ignore(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

void quietSoundLibrary() {
  // SDL loads the library by the same name later and so shares this instance and its handler.
  // The handle is kept for the life of the process on purpose.
  void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!library) return;
  if (auto set = reinterpret_cast<SetErrorHandler>(dlsym(library, "snd_lib_error_set_handler"))) {
    set(&ignore);
  }
}

}  // namespace vt

#endif
