#include "platform/core/FileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace vt {
namespace {
std::string lastError() { return std::strerror(errno); }
}  // namespace

std::optional<std::string> writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return lastError();
    }
    if (written == 0) return std::string("nothing could be written");
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return std::nullopt;
}

std::optional<std::string> writeWholeFile(const std::filesystem::path& path,
                                          std::string_view bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return lastError();
  std::optional<std::string> error = writeAll(fd, bytes);
  struct stat info {};
  bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  // Only a regular file can be flushed to disk; a device or pipe takes what it takes.
  if (!error && regular && ::fsync(fd) != 0) error = lastError();
  if (!error && regular &&
      (::fstat(fd, &info) != 0 || static_cast<size_t>(info.st_size) != bytes.size())) {
    error = "the file is " + std::to_string(info.st_size) + " bytes, not " +
            std::to_string(bytes.size());
  }
  if (::close(fd) != 0 && !error) error = lastError();
  return error;
}

std::optional<std::string> writeStandardOutput(std::string_view bytes) {
  // Whatever C stdio holds goes first, so the order on the stream is kept.
  if (std::fflush(stdout) != 0) return lastError();
  return writeAll(STDOUT_FILENO, bytes);
}

}  // namespace vt
