#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vt {

/// `text` in single quotes for a message line, safe to print: control bytes and broken UTF-8
/// become \xNN escapes, and a text longer than `maxChars` characters shows only its first
/// `maxChars` followed by "..." and its length in bytes.
std::string quoted(std::string_view text, size_t maxChars = 40);

/// A file path quoted as by `quoted`, with room for the paths of a deep folder (200 characters).
std::string quotedPath(std::string_view path);

}  // namespace vt
