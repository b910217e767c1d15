#include "platform/core/PersistentStore.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <system_error>

#include "platform/core/FileWrite.h"
#include "platform/core/Log.h"

namespace vt {
namespace fs = std::filesystem;

namespace {
constexpr const char* kFileName = "prefs.json";
constexpr const char* kTag = "store";
// Tries at a free unique name before giving up.
constexpr int kNameTries = 1000;
// A temporary file this old is left by a save that died; a live save takes milliseconds.
constexpr auto kStaleTemporaryAge = std::chrono::minutes(10);
// Reads of a file that another writer replaced while it was being read.
constexpr int kReadTries = 3;

std::string lastError() { return std::strerror(errno); }

// Renames without replacing an existing target (false with EEXIST when it is taken).
bool renameNoReplace(const fs::path& from, const fs::path& to) {
#ifdef RENAME_NOREPLACE
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
    return true;
  }
  if (errno != EINVAL && errno != ENOSYS) return false;
#endif
  struct stat existing {};
  if (::lstat(to.c_str(), &existing) == 0) {
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

// Creates a new file named `base` + a suffix no other process or store uses; -1 on failure.
int createUnique(const fs::path& base, const char* suffix, fs::path& made) {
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

// Removes the temporary files of saves that died before their rename.
void removeStaleTemporaries(const fs::path& file) {
  std::error_code ec;
  std::string prefix = file.filename().string() + ".";
  auto now = fs::file_time_type::clock::now();
  for (const auto& entry : fs::directory_iterator(file.parent_path(), ec)) {
    std::string name = entry.path().filename().string();
    if (name.size() < prefix.size() + 4 || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - 4, 4, ".tmp") != 0 || !entry.is_regular_file(ec)) {
      continue;
    }
    auto written = entry.last_write_time(ec);
    if (!ec && now - written > kStaleTemporaryAge) fs::remove(entry.path(), ec);
  }
}

bool sameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

std::string megabytes(std::uintmax_t bytes) { return std::to_string(bytes >> 20) + " MiB"; }

// The document as written: one key per line, each value compact, so its size stays linear in
// the values however deeply they nest. Broken UTF-8 in a string is replaced, not fatal.
std::string serialise(const nlohmann::json& values) {
  constexpr auto kReplace = nlohmann::json::error_handler_t::replace;
  std::string text = "{";
  bool first = true;
  for (const auto& [key, value] : values.items()) {
    text += first ? "\n  " : ",\n  ";
    first = false;
    text += nlohmann::json(key).dump(-1, ' ', false, kReplace) + ": " +
            value.dump(-1, ' ', false, kReplace);
  }
  text += first ? "}\n" : "\n}\n";
  return text;
}
}  // namespace

std::optional<std::string> PersistentStore::open(const fs::path& directory) {
  values_ = nlohmann::json::object();
  runValues_.clear();
  file_.clear();
  readOnly_ = false;
  std::error_code ec;
  fs::create_directories(directory, ec);
  if (!fs::is_directory(directory, ec)) {
    return "data directory '" + directory.string() + "' cannot be created or is not a directory";
  }
  // Probe that the directory is writable, under a name no other process is probing with.
  fs::path probe;
  int fd = createUnique(directory / ".write-probe", "", probe);
  if (fd < 0) {
    readOnly_ = true;
    logError(kTag, "data directory " + directory.string() + " cannot be written (" + lastError() +
                       "); progress will not be saved this run");
  } else {
    ::close(fd);
    ::unlink(probe.c_str());
  }
  file_ = directory / kFileName;
  if (!readOnly_) removeStaleTemporaries(file_);
  readFile(file_);
  return std::nullopt;
}

void PersistentStore::readFile(const fs::path& file) {
  for (int attempt = 0; attempt < kReadTries; ++attempt) {
    // Non-blocking, so that a FIFO in the store's place cannot hang the start.
    int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) return;
    struct stat info {};
    std::string why;
    std::string text;
    if (fd < 0) {
      why = "cannot be opened (" + lastError() + ")";
      ::stat(file.c_str(), &info);
    } else if (::fstat(fd, &info) != 0) {
      why = "cannot be examined (" + lastError() + ")";
    } else if (!S_ISREG(info.st_mode)) {
      why = "is not a regular file";
    } else if (static_cast<std::uintmax_t>(info.st_size) > kMaxFileBytes) {
      why = "is larger than " + megabytes(kMaxFileBytes);
    } else {
      // Read to one byte past the cap: the file may have grown since fstat.
      text.resize(kMaxFileBytes + 1);
      size_t got = 0;
      while (got < text.size()) {
        ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
          if (n < 0) why = "cannot be read (" + lastError() + ")";
          break;
        }
        got += static_cast<size_t>(n);
      }
      text.resize(got);
      if (why.empty() && got > kMaxFileBytes) why = "is larger than " + megabytes(kMaxFileBytes);
    }
    if (fd >= 0) ::close(fd);

    std::set<std::string> tooDeep;
    if (why.empty()) {
      std::string key;
      auto limitDepth = [&](int depth, nlohmann::json::parse_event_t event,
                            nlohmann::json& parsed) {
        if (event == nlohmann::json::parse_event_t::key && depth == 1)
          key = parsed.get<std::string>();
        if (depth <= kMaxDepth) return true;
        tooDeep.insert(key);
        return false;
      };
      nlohmann::json parsed = nlohmann::json::parse(text, limitDepth, false);
      if (parsed.is_discarded()) {
        why = "cannot be parsed";
      } else if (!parsed.is_object()) {
        why = "is not a JSON object";
      } else {
        for (const std::string& deep : tooDeep) parsed.erase(deep);
        values_ = std::move(parsed);
        if (!tooDeep.empty()) {
          logError(kTag, file.string() + ": " + std::to_string(tooDeep.size()) +
                             " value(s) nested deeper than " + std::to_string(kMaxDepth) +
                             " levels dropped (first \"" + *tooDeep.begin() + "\")");
        }
        return;
      }
    }
    // A writer that replaced the file after it was opened has left a complete one: read that.
    struct stat now {};
    if (::stat(file.c_str(), &now) == 0 && !sameFile(now, info)) continue;
    if (readOnly_) {
      logError(kTag, "store file " + file.string() + " " + why +
                         "; using defaults (the directory is read-only, so the file stays)");
      return;
    }
    if (moveAside(file, info, why)) return;
  }
  logError(kTag, "store file " + file.string() + " kept changing while read; using defaults");
}

bool PersistentStore::moveAside(const fs::path& file, const struct stat& read,
                                const std::string& why) {
  fs::path aside;
  int n = 0;
  for (; n < kNameTries; ++n) {
    aside = file;
    aside += n == 0 ? std::string(".corrupt") : ".corrupt" + std::to_string(n);
    if (renameNoReplace(file, aside)) break;
    if (errno != EEXIST) {
      logError(kTag, "store file " + file.string() + " " + why + " and cannot be moved aside (" +
                         lastError() + "); using defaults");
      return true;
    }
  }
  if (n == kNameTries) {
    logError(kTag, "store file " + file.string() + " " + why + "; no free name to move it aside");
    return true;
  }
  // Another writer may have put a good file in place between the read and the rename: give
  // it back (unless a newer one is there already) and read again.
  struct stat moved {};
  if (::stat(aside.c_str(), &moved) == 0 && !sameFile(moved, read)) {
    if (!renameNoReplace(aside, file)) ::unlink(aside.c_str());
    return false;
  }
  logError(kTag, "store file " + file.string() + " " + why + "; moved aside to " + aside.string() +
                     "; using defaults");
  return true;
}

const nlohmann::json* PersistentStore::find(std::string_view key) const {
  auto it = values_.find(std::string(key));
  return it == values_.end() ? nullptr : &*it;
}

bool PersistentStore::hasKey(std::string_view key) const {
  return runValues_.contains(key) || find(key) != nullptr;
}

int PersistentStore::getInt(std::string_view key, int fallback) const {
  if (runValues_.contains(key)) return fallback;
  const nlohmann::json* value = find(key);
  if (!value || !value->is_number_integer()) return fallback;
  if (value->is_number_unsigned()) {
    auto v = value->get<std::uint64_t>();
    return v <= static_cast<std::uint64_t>(INT_MAX) ? static_cast<int>(v) : fallback;
  }
  auto v = value->get<std::int64_t>();
  return v >= INT_MIN && v <= INT_MAX ? static_cast<int>(v) : fallback;
}

std::string PersistentStore::getString(std::string_view key, std::string_view fallback) const {
  if (auto run = runValues_.find(key); run != runValues_.end()) return run->second;
  const nlohmann::json* value = find(key);
  if (!value || !value->is_string()) return std::string(fallback);
  return value->get<std::string>();
}

void PersistentStore::setInt(std::string_view key, int value) {
  runValues_.erase(std::string(key));
  values_[std::string(key)] = value;
  save();
}

void PersistentStore::setString(std::string_view key, std::string_view value) {
  runValues_.erase(std::string(key));
  values_[std::string(key)] = std::string(value);
  save();
}

void PersistentStore::deleteKey(std::string_view key) {
  runValues_.erase(std::string(key));
  values_.erase(std::string(key));
  save();
}

void PersistentStore::deleteAll() {
  runValues_.clear();
  values_ = nlohmann::json::object();
  save();
}

void PersistentStore::setStringForRun(std::string_view key, std::string_view value) {
  runValues_[std::string(key)] = std::string(value);
}

void PersistentStore::save() {
  if (!savesEnabled()) return;
  std::string text = serialise(values_);
  if (text.size() > kMaxFileBytes) {
    logError(kTag, "not saving " + file_.string() + ": it would be larger than " +
                       megabytes(kMaxFileBytes));
    return;
  }
  fs::path temp;
  int fd = createUnique(file_, ".tmp", temp);
  if (fd < 0) {
    logError(kTag, "cannot save " + file_.string() + " (" + lastError() + ")");
    return;
  }
  std::optional<std::string> error = writeAll(fd, text);
  // On disk before the rename, so a crash never leaves the new name on missing data.
  if (!error && ::fsync(fd) != 0) error = lastError();
  if (::close(fd) != 0 && !error) error = lastError();
  if (!error && ::rename(temp.c_str(), file_.c_str()) != 0) error = lastError();
  if (error) {
    ::unlink(temp.c_str());
    logError(kTag, "cannot save " + file_.string() + " (" + *error + ")");
    return;
  }
  if (int dir = ::open(file_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  if (savedListener_) savedListener_();
}

fs::path resolveDataDirectory(const std::string& explicitDir) {
  if (!explicitDir.empty()) return explicitDir;
  if (const char* home = std::getenv("VANTORRA_HOME"); home && *home) return home;
  if (char* pref = SDL_GetPrefPath("", "vantorra")) {
    fs::path path = pref;
    SDL_free(pref);
    return path;
  }
  return fs::current_path() / ".vantorra";
}

}  // namespace vt
