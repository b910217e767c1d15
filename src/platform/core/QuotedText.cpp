#include "platform/core/QuotedText.h"

#include <cstdint>
#include <cstdio>

namespace vt {
namespace {
// Length of the well-formed UTF-8 sequence of two to four bytes at `text[at]`, or 0.
size_t utf8Length(std::string_view text, size_t at) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(at);
  size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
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

char32_t codePoint(std::string_view sequence) {
  auto byte = [&](size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(sequence[i])); };
  if (sequence.size() == 2) return (byte(0) & 0x1F) << 6 | (byte(1) & 0x3F);
  if (sequence.size() == 3) return (byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
  return (byte(0) & 0x07) << 18 | (byte(1) & 0x3F) << 12 | (byte(2) & 0x3F) << 6 | (byte(3) & 0x3F);
}

// C1 controls and the characters that change the direction of the text after them.
bool unsafeCodePoint(char32_t c) {
  return (c >= 0x80 && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}
}  // namespace

size_t appendPrintable(std::string& out, std::string_view text, size_t at) {
  auto c = static_cast<unsigned char>(text[at]);
  if (c >= 0x20 && c < 0x7F) {
    out += static_cast<char>(c);
    return 1;
  }
  if (size_t length = c >= 0x80 ? utf8Length(text, at) : 0; length > 0) {
    std::string_view sequence = text.substr(at, length);
    if (char32_t point = codePoint(sequence); unsafeCodePoint(point)) {
      char escape[16];
      std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(point));
      out += escape;
    } else {
      out.append(sequence);
    }
    return length;
  }
  char escape[5];
  std::snprintf(escape, sizeof escape, "\\x%02X", c);
  out += escape;
  return 1;
}

std::string quoted(std::string_view text, size_t maxChars) {
  std::string out = "'";
  size_t shown = 0;
  size_t i = 0;
  while (i < text.size() && shown < maxChars) {
    i += appendPrintable(out, text, i);
    ++shown;
  }
  out += "'";
  if (i < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

std::string quotedPath(std::string_view path) { return quoted(path, 200); }

}  // namespace vt
