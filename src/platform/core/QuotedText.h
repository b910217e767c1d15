#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vt {

/// `text` in single quotes for a message line, safe to print: control bytes and broken UTF-8
/// become \xNN escapes, and a text longer than `maxChars` characters shows only its first
/// `maxChars` followed by "..." and its length in bytes.
std::string quoted(std::string_view text, size_t maxChars = 40);

}  // namespace vt
