// Fuzzes the translation file reader: any bytes give texts or one reason, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/TranslationFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TranslationFile::Texts texts;
  std::string error = TranslationFile::parse(
      std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json", texts);
  if (!error.empty() && !texts.empty()) __builtin_trap();
  if (error.find('\n') != std::string::npos) __builtin_trap();
  return 0;
}
