#include "platform/core/DeviceLanguage.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cctype>
#include <cstdlib>

namespace vt {
namespace {
std::string& overrideValue() {
  static std::string value;
  return value;
}

// "zh-Hant-TW.UTF-8" -> "zh_Hant_TW"; language lower-case, the rest as given.
std::string normalise(std::string tag) {
  if (auto dot = tag.find_first_of(".@"); dot != std::string::npos) tag.resize(dot);
  for (char& c : tag) {
    if (c == '-') c = '_';
  }
  for (size_t i = 0; i < tag.size() && tag[i] != '_'; ++i) {
    tag[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(tag[i])));
  }
  return tag;
}

// Whether SDL can ask for the preferred locales: the web build's headless runs under node have
// no browser to ask, and read the environment alone.
bool localesAvailable() {
#ifdef __EMSCRIPTEN__
  return EM_ASM_INT({ return typeof navigator !== "undefined" ? 1 : 0; }) != 0;
#else
  return true;
#endif
}
}  // namespace

void setDeviceLanguageOverride(const std::string& locale) { overrideValue() = locale; }

std::string deviceLanguage() {
  if (!overrideValue().empty()) return normalise(overrideValue());
  std::string result;
  if (SDL_Locale* locales = localesAvailable() ? SDL_GetPreferredLocales() : nullptr) {
    if (locales[0].language) {
      result = locales[0].language;
      if (locales[0].country) result += std::string("_") + locales[0].country;
    }
    SDL_free(locales);
  }
  if (result.empty()) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      const char* value = std::getenv(name);
      if (value && *value && std::string(value) != "C" && std::string(value) != "POSIX") {
        result = value;
        break;
      }
    }
  }
  result = normalise(result);
  return result.empty() ? "en" : result;
}

}  // namespace vt
