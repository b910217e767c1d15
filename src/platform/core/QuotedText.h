#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vt {

/// Appends the character that starts at `text[at]` to `out` in a form safe to show on a
/// terminal and returns how many bytes of `text` it took. Printable ASCII and well-formed UTF-8
/// pass as they are; control bytes and broken UTF-8 become \xNN, and the C1 controls
/// (U+0080..U+009F) and the marks that reorder text (U+061C, U+200E, U+200F, U+202A..U+202E,
/// U+2066..U+2069) become \uXXXX, so no text can forge a line, move the cursor or turn the
/// rest of a line around.
size_t appendPrintable(std::string& out, std::string_view text, size_t at);

/// `text` in single quotes for a message line, safe to print (as by `appendPrintable`), and a
/// text longer than `maxChars` characters shows only its first `maxChars` followed by "..."
/// and its length in bytes.
std::string quoted(std::string_view text, size_t maxChars = 40);

/// A file path quoted as by `quoted`, with room for the paths of a deep folder (200 characters).
std::string quotedPath(std::string_view path);

}  // namespace vt
