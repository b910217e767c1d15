/*
 * Converts between keys and their names through one table indexed by the enum value, so both
 * directions agree.
 */
#include "platform/input/Key.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace vt {
namespace {
// The order must match the Key enum: a new key needs its name at the same position.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kNames = {
    "escape", "return", "space", "tab", "backspace", "left", "right", "up", "down",
    "f1",     "f2",     "f3",    "f4",  "f5",        "f6",   "f7",    "f8", "f9",
    "f10",    "f11",    "f12",   "w",   "a",         "s",    "d"};
}  // namespace

std::string keyName(Key key) {
  size_t index = static_cast<size_t>(key);
  return index < kNames.size() ? std::string(kNames[index]) : std::string("unknown");
}

std::optional<Key> parseKey(std::string_view name) {
  std::string lower(name);
  // tolower is undefined for negative values, hence the unsigned char.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower == "esc" || lower == "back") lower = "escape";
  if (lower == "enter") lower = "return";
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == lower) return static_cast<Key>(i);
  }
  return std::nullopt;
}

}  // namespace vt
