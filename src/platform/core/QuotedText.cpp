/*
 * Turns arbitrary bytes into one quoted, length-limited string for messages. The loop in `quoted`
 * takes one unit per pass: a printable ASCII byte, a whole UTF-8 sequence accepted by
 * `utf8Length`, or a single byte written as an escape. Each unit counts once towards the limit.
 */
#include "platform/core/QuotedText.h"

#include <cstdio>

namespace vt {
namespace {
// Length of the well-formed UTF-8 sequence of two to four bytes at `text[at]`, or 0.
size_t utf8Length(std::string_view text, size_t at) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(at);
  size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  // Leads above 0xF4 would pass as three-byte ones, hence their own test.
  if (lead > 0xF4 || length == 0 || at + length > text.size()) return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
  }
  // Overlong three- and four-byte forms, surrogates and code points above U+10FFFF.
  if (lead == 0xE0 && byte(at + 1) < 0xA0) return 0;
  if (lead == 0xED && byte(at + 1) >= 0xA0) return 0;
  if (lead == 0xF0 && byte(at + 1) < 0x90) return 0;
  if (lead == 0xF4 && byte(at + 1) >= 0x90) return 0;
  return length;
}
}  // namespace

std::string quoted(std::string_view text, size_t maxChars) {
  std::string out = "'";
  size_t shown = 0;
  size_t i = 0;
  while (i < text.size() && shown < maxChars) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
      ++i;
    } else if (size_t length = c >= 0x80 ? utf8Length(text, i) : 0; length > 0) {
      out.append(text.substr(i, length));
      i += length;
    } else {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02X", c);
      out += escape;
      ++i;
    }
    ++shown;
  }
  out += "'";
  // Bytes are left only when the limit stopped the loop, so a text of exactly `maxChars` units
  // gets no suffix.
  if (i < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

std::string quotedPath(std::string_view path) { return quoted(path, 200); }

}  // namespace vt
