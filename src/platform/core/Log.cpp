#include "platform/core/Log.h"

#include <cstdio>
#include <string>

namespace vt {
namespace {
bool& enabledFlag() {
  static bool enabled = true;
  return enabled;
}

void print(std::string_view tag, std::string_view message) {
  std::string line;
  line.reserve(tag.size() + message.size() + 4);
  line.append("[").append(tag).append("] ").append(message).append("\n");
  std::fputs(line.c_str(), stderr);
}
}  // namespace

void logLine(std::string_view tag, std::string_view message) {
  if (enabledFlag()) print(tag, message);
}

void setLogEnabled(bool enabled) { enabledFlag() = enabled; }

bool logEnabled() { return enabledFlag(); }

void logError(std::string_view tag, std::string_view message) { print(tag, message); }

}  // namespace vt
