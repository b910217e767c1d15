#pragma once

#include <string>

namespace vt {

/// What `salvageJson` replaced.
struct JsonSalvage {
  /// Numbers beyond the range of a double ("1e400").
  int numbers = 0;
  /// Strings the JSON reader refuses: broken UTF-8, a raw control byte, a bad escape.
  int strings = 0;
};

/// Prefix of the names that `salvageJson` gives to object keys it could not read; a reader
/// skips keys that start with it.
inline constexpr char kUnreadableKeyPrefix[] = "\x01unreadable-key-";

/// Rewrites, in place, the values of a JSON text that the JSON reader would refuse and so lose
/// the whole text with them: each number beyond the range of a double and each unreadable
/// string value becomes null, and each unreadable key becomes `kUnreadableKeyPrefix` + a
/// count, so one bad value loses only its own key. The rest of the text is left byte for byte.
JsonSalvage salvageJson(std::string& text);

}  // namespace vt
