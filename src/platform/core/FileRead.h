#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

struct stat;

namespace vt {

/// Why `path` cannot be read as a regular file, in words that follow its name ("does not
/// exist", "is a directory", "is a FIFO", "is a device", "is a socket", "cannot be examined
/// (...)"); none when it is a regular file (a link is followed). Never blocks.
std::optional<std::string> notRegularFile(const std::filesystem::path& path);

/// Reads the whole regular file at `path`, at most `maxBytes` of it, into `text`. Returns the
/// reason on failure as `notRegularFile` does, or "is larger than N MiB", or "cannot be read
/// (...)". A FIFO or a device in the file's place is refused without being read, so it can
/// neither hang the caller nor feed it without end. `opened`, when given, receives what the
/// opened file was (zeroed when it could not be opened).
std::optional<std::string> readRegularFile(const std::filesystem::path& path,
                                           std::uintmax_t maxBytes, std::string& text,
                                           struct stat* opened = nullptr);

}  // namespace vt
