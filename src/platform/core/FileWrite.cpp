#include "platform/core/FileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace vt {
namespace fs = std::filesystem;

namespace {
std::string lastError() { return std::strerror(errno); }

// Tries at a free unique name before giving up.
constexpr int kNameTries = 1000;

// Writes a device or FIFO in place: it takes what it takes, and cannot be flushed to disk.
std::optional<std::string> writeInPlace(const fs::path& path, std::string_view bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return lastError();
  std::optional<std::string> error = writeAll(fd, bytes);
  if (::close(fd) != 0 && !error) error = lastError();
  return error;
}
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

int createUniqueFile(const fs::path& base, const char* suffix, fs::path& made) {
  static_assert(kNameTries > 0);
  for (int n = 0; n < kNameTries; ++n) {
    fs::path candidate = base;
    candidate += "." + std::to_string(::getpid()) + "-" + std::to_string(n) + suffix;
    int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
      made = std::move(candidate);
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  errno = EEXIST;
  return -1;
}

std::optional<std::string> writeWholeFile(const fs::path& path, std::string_view bytes) {
  fs::path target = path;
  struct stat existing {};
  bool exists = ::stat(path.c_str(), &existing) == 0;
  if (exists && !S_ISREG(existing.st_mode)) {
    if (S_ISDIR(existing.st_mode)) {
      errno = EISDIR;
      return lastError();
    }
    return writeInPlace(path, bytes);
  }
  // A link is replaced at the file it names, so the link itself stays.
  std::error_code ec;
  if (fs::is_symlink(fs::symlink_status(path, ec))) {
    fs::path resolved = exists ? fs::canonical(path, ec) : fs::weakly_canonical(path, ec);
    if (!ec) target = resolved;
  }
  fs::path temp;
  int fd = createUniqueFile(target, ".tmp", temp);
  if (fd < 0) return lastError();
  std::optional<std::string> error = writeAll(fd, bytes);
  if (!error && exists && ::fchmod(fd, existing.st_mode & 07777) != 0) error = lastError();
  // On disk before the rename, so a crash never leaves the name on missing data.
  if (!error && ::fsync(fd) != 0) error = lastError();
  struct stat info {};
  if (!error && (::fstat(fd, &info) != 0 || static_cast<size_t>(info.st_size) != bytes.size())) {
    error = "the file is " + std::to_string(info.st_size) + " bytes, not " +
            std::to_string(bytes.size());
  }
  if (::close(fd) != 0 && !error) error = lastError();
  if (!error && ::rename(temp.c_str(), target.c_str()) != 0) error = lastError();
  if (error) {
    ::unlink(temp.c_str());
    return error;
  }
  fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  if (int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return std::nullopt;
}

std::optional<std::string> writeStandardOutput(std::string_view bytes) {
  // Whatever C stdio holds goes first, so the order on the stream is kept.
  if (std::fflush(stdout) != 0) return lastError();
  return writeAll(STDOUT_FILENO, bytes);
}

}  // namespace vt
