#include "platform/core/Log.h"

#include <cstdio>
#include <string>

namespace vt {
namespace {
bool& enabledFlag() {
  static bool enabled = true;
  return enabled;
}

// Longest message printed; the callers quote outside text shorter than this.
constexpr size_t kMaxMessageBytes = 2000;

// Appends `text` with control bytes escaped, so that no text can end the line early (a NUL)
// or forge another one (a line break).
void appendEscaped(std::string& line, std::string_view text) {
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02X", byte);
      line += escape;
    } else {
      line += c;
    }
  }
}

void print(std::string_view tag, std::string_view message) {
  std::string line = "[";
  appendEscaped(line, tag);
  line += "] ";
  appendEscaped(line, message.substr(0, kMaxMessageBytes));
  if (message.size() > kMaxMessageBytes) {
    line += "... (" + std::to_string(message.size()) + " bytes)";
  }
  line += "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}
}  // namespace

void logLine(std::string_view tag, std::string_view message) {
  if (enabledFlag()) print(tag, message);
}

void setLogEnabled(bool enabled) { enabledFlag() = enabled; }

bool logEnabled() { return enabledFlag(); }

void logError(std::string_view tag, std::string_view message) { print(tag, message); }

}  // namespace vt
