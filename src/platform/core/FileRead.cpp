/*
 * Checks that a path names a regular file and reads one into memory under a size cap. Both entry
 * points report failure as a phrase meant to follow the file's name, and an empty optional means
 * success. The read opens first and examines the descriptor, so the kind and size checked belong
 * to the very file being read, even if the path is replaced meanwhile.
 */
#include "platform/core/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace vt {
namespace {

std::string lastError() { return std::strerror(errno); }

std::optional<std::string> kindProblem(const struct stat& info) {
  if (S_ISREG(info.st_mode)) return std::nullopt;
  if (S_ISDIR(info.st_mode)) return "is a directory";
  if (S_ISFIFO(info.st_mode)) return "is a FIFO";
  if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return "is a device";
  if (S_ISSOCK(info.st_mode)) return "is a socket";
  return "is not a regular file";
}

// Whole mebibytes are shortened, anything else stays exact: 3145728 gives "3 MiB", 1500000 gives
// "1500000 bytes".
std::string sizeText(std::uintmax_t bytes) {
  if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace

std::optional<std::string> notRegularFile(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return "does not exist";
    return "cannot be examined (" + lastError() + ")";
  }
  return kindProblem(info);
}

std::optional<std::string> readRegularFile(const std::filesystem::path& path,
                                           std::uintmax_t maxBytes, std::string& text,
                                           struct stat* opened) {
  text.clear();
  struct stat ignored {};
  struct stat& info = opened ? *opened : ignored;
  info = {};
  // Non-blocking, so that opening a FIFO cannot wait for a writer.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return "does not exist";
    return "cannot be read (" + lastError() + ")";
  }
  std::optional<std::string> problem;
  if (::fstat(fd, &info) != 0) {
    problem = "cannot be examined (" + lastError() + ")";
  } else {
    problem = kindProblem(info);
  }
  if (!problem && static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    problem = "is larger than " + sizeText(maxBytes);
  }
  if (!problem) {
    // Room for the size fstat gave and one byte more, so growth since then shows; grown as
    // needed up to one byte past the cap.
    const size_t limit = static_cast<size_t>(maxBytes) + 1;
    // With a size of 10 and a cap of 100 this makes 11 bytes: the first read can fill 10, and the
    // next returns 0 and ends the loop. A file that reports size 0 but has content starts at 1
    // byte and doubles.
    text.resize(std::min(static_cast<size_t>(info.st_size) + 1, limit));
    size_t got = 0;
    while (true) {
      if (got == text.size()) {
        // A buffer full at the limit holds one byte more than the cap, which is what the check
        // after the loop reports.
        if (text.size() == limit) break;
        text.resize(std::min(text.size() * 2, limit));
      }
      ssize_t n = ::read(fd, text.data() + got, text.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        if (n < 0) problem = "cannot be read (" + lastError() + ")";
        break;
      }
      got += static_cast<size_t>(n);
    }
    text.resize(got);
    if (!problem && got > maxBytes) problem = "is larger than " + sizeText(maxBytes);
  }
  ::close(fd);
  // A failure part way through leaves no partial content for the caller.
  if (problem) text.clear();
  return problem;
}

}  // namespace vt
