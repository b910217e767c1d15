#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vt {

/// Writes all of `bytes` to the open descriptor `fd`, retrying short and interrupted writes.
/// Returns the reason on failure (a full disk, a closed descriptor, a gone reader).
std::optional<std::string> writeAll(int fd, std::string_view bytes);

/// Creates a new file named `base` + "." + the process id + "-" + a number + `suffix`, under a
/// name no other process or caller uses, and returns its descriptor (write only); -1 with errno
/// on failure. `made` receives the name.
int createUniqueFile(const std::filesystem::path& base, const char* suffix,
                     std::filesystem::path& made);

/// Replaces `path` with `bytes` so that the old file stays whole until the new one is: the bytes
/// go to a temporary file beside it ("NAME.PID-N.tmp"), every step is checked (each write, the
/// flush to disk, the close, the size), and only then is it renamed over `path` (the mode of
/// a file it replaces is kept; a symbolic link is followed to the file it names). A failure
/// leaves `path` as it was and removes the temporary file. A device or FIFO at `path` is
/// written in place, as it cannot be replaced. Returns the reason on failure ("No space left
/// on device").
std::optional<std::string> writeWholeFile(const std::filesystem::path& path,
                                          std::string_view bytes);

/// Writes `bytes` to the process's standard output and checks that they got there.
std::optional<std::string> writeStandardOutput(std::string_view bytes);

}  // namespace vt
