#include "platform/core/Log.h"

#include <cstdio>
#include <string>

#include "platform/core/QuotedText.h"

namespace vt {
namespace {
bool& enabledFlag() {
  static bool enabled = true;
  return enabled;
}

// Most bytes of a message written, escapes included; the callers quote outside text shorter
// than this.
constexpr size_t kMaxMessageBytes = 2000;

// Appends `text` made safe to print (see appendPrintable), so that no text can end the line
// early (a NUL), forge another one (a line break) or steer the terminal; at most `limit` bytes
// of it, then its length.
void appendEscaped(std::string& line, std::string_view text, size_t limit) {
  size_t start = line.size();
  size_t i = 0;
  while (i < text.size()) {
    std::string piece;
    size_t taken = appendPrintable(piece, text, i);
    if (line.size() - start + piece.size() > limit) break;
    line += piece;
    i += taken;
  }
  if (i < text.size()) line += "... (" + std::to_string(text.size()) + " bytes)";
}

void print(std::string_view tag, std::string_view message) {
  std::string line = "[";
  appendEscaped(line, tag, kMaxMessageBytes);
  line += "] ";
  appendEscaped(line, message, kMaxMessageBytes);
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
