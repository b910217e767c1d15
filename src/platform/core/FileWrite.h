#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vt {

/// Writes all of `bytes` to the open descriptor `fd`, retrying short and interrupted writes.
/// Returns the reason on failure (a full disk, a closed descriptor, a gone reader).
std::optional<std::string> writeAll(int fd, std::string_view bytes);

/// Replaces `path` with `bytes` and checks every step: each write, the flush to disk and the
/// close, and, for a regular file, that its size is that of `bytes` afterwards. Returns the
/// reason on failure ("No space left on device").
std::optional<std::string> writeWholeFile(const std::filesystem::path& path,
                                          std::string_view bytes);

/// Writes `bytes` to the process's standard output and checks that they got there.
std::optional<std::string> writeStandardOutput(std::string_view bytes);

}  // namespace vt
