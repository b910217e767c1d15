#include "platform/core/PersistentStore.h"

#include <SDL.h>
#include <fcntl.h>
#if __has_include(<sys/file.h>)
#include <sys/file.h>
#define VANTORRA_HAVE_FLOCK 1
#endif
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <system_error>
#include <vector>

#include "platform/core/FileRead.h"
#include "platform/core/FileWrite.h"
#include "platform/core/Log.h"
#include "platform/core/QuotedText.h"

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

// Replaces each number that lies beyond the range of a double ("1e400", which the JSON reader
// refuses, losing the whole file) by null; returns how many. Strings are left as they are.
int nullOutOfRangeNumbers(std::string& text) {
  int replaced = 0;
  std::string out;
  size_t copied = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
      continue;
    }
    if (c != '-' && (c < '0' || c > '9')) continue;
    size_t end = i;
    while (end < text.size() && std::strchr("+-.0123456789eE", text[end]) && text[end] != '\0') {
      ++end;
    }
    std::string token = text.substr(i, end - i);
    char* parsedEnd = nullptr;
    double value = std::strtod(token.c_str(), &parsedEnd);
    if (parsedEnd == token.c_str() + token.size() && std::isinf(value)) {
      out.append(text, copied, i - copied).append("null");
      copied = end;
      ++replaced;
    }
    i = end - 1;
  }
  if (replaced > 0) text = out.append(text, copied, std::string::npos);
  return replaced;
}

// Holds the data directory's advisory lock while alive: one save at a time across the
// processes that share the directory. Without the platform's lock, or when the lock file
// cannot be made, saves still replace the file atomically.
class DirectoryLock {
 public:
  explicit DirectoryLock(const fs::path& file) {
#ifdef VANTORRA_HAVE_FLOCK
    fs::path lock = file;
    lock += ".lock";
    fd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    while (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
#else
    (void)file;
#endif
  }
  ~DirectoryLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;

 private:
  int fd_ = -1;
};
}  // namespace

std::optional<std::string> PersistentStore::open(const fs::path& directory) {
  values_ = nlohmann::json::object();
  saved_ = nlohmann::json::object();
  pending_.clear();
  pendingClear_ = false;
  savesFailed_ = 0;
  failing_.clear();
  runValues_.clear();
  file_.clear();
  readOnly_ = false;
  std::error_code ec;
  fs::create_directories(directory, ec);
  if (!fs::is_directory(directory, ec)) {
    return "data directory " + quotedPath(directory.string()) +
           " cannot be created or is not a directory";
  }
  // Probe that the directory is writable, under a name no other process is probing with.
  fs::path probe;
  int fd = createUnique(directory / ".write-probe", "", probe);
  if (fd < 0) {
    readOnly_ = true;
    logError(kTag, "data directory " + quotedPath(directory.string()) + " cannot be written (" +
                       lastError() + "); progress will not be saved this run");
  } else {
    ::close(fd);
    ::unlink(probe.c_str());
  }
  file_ = directory / kFileName;
  if (!readOnly_) removeStaleTemporaries(file_);
  values_ = saved_ = readFile(file_).value_or(nlohmann::json::object());
  return std::nullopt;
}

std::optional<nlohmann::json> PersistentStore::readFile(const fs::path& file) {
  const nlohmann::json empty = nlohmann::json::object();
  for (int attempt = 0; attempt < kReadTries; ++attempt) {
    struct stat info {};
    std::string text;
    std::optional<std::string> problem = readRegularFile(file, kMaxFileBytes, text, &info);
    if (problem && *problem == "does not exist") return empty;
    std::string why = problem.value_or("");
    // What could not be opened is judged by what lies there now.
    if (info.st_ino == 0) ::stat(file.c_str(), &info);

    std::set<std::string> tooDeep;
    int outOfRange = why.empty() ? nullOutOfRangeNumbers(text) : 0;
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
        if (!tooDeep.empty()) {
          logError(kTag, quotedPath(file.string()) + ": " + std::to_string(tooDeep.size()) +
                             " value(s) nested deeper than " + std::to_string(kMaxDepth) +
                             " levels dropped (first " + vt::quoted(*tooDeep.begin()) + ")");
        }
        if (outOfRange > 0) {
          logError(kTag, quotedPath(file.string()) + ": " + std::to_string(outOfRange) +
                             " number(s) beyond the range of a double read as null");
        }
        return parsed;
      }
    }
    // A writer that replaced the file after it was opened has left a complete one: read that.
    struct stat now {};
    if (::stat(file.c_str(), &now) == 0 && !sameFile(now, info)) continue;
    if (readOnly_) {
      logError(kTag, "store file " + quotedPath(file.string()) + " " + why +
                         "; using defaults (the directory is read-only, so the file stays)");
      return empty;
    }
    if (moveAside(file, info, why)) return empty;
  }
  logError(kTag,
           "store file " + quotedPath(file.string()) + " kept changing while read; using defaults");
  return std::nullopt;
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
      logError(kTag, "store file " + quotedPath(file.string()) + " " + why +
                         " and cannot be moved aside (" + lastError() + "); using defaults");
      return true;
    }
  }
  if (n == kNameTries) {
    logError(kTag, "store file " + quotedPath(file.string()) + " " + why +
                       "; no free name to move it aside");
    return true;
  }
  // Another writer may have put a good file in place between the read and the rename: give
  // it back (unless a newer one is there already) and read again.
  struct stat moved {};
  if (::stat(aside.c_str(), &moved) == 0 && !sameFile(moved, read)) {
    if (!renameNoReplace(aside, file)) ::unlink(aside.c_str());
    return false;
  }
  logError(kTag, "store file " + quotedPath(file.string()) + " " + why + "; moved aside to " +
                     quotedPath(aside.string()) + "; using defaults");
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

void PersistentStore::setInt(std::string_view key, int value) { change(key, value); }

void PersistentStore::setString(std::string_view key, std::string_view value) {
  change(key, std::string(value));
}

void PersistentStore::deleteKey(std::string_view key) { change(key, std::nullopt); }

void PersistentStore::deleteAll() {
  runValues_.clear();
  values_ = nlohmann::json::object();
  pending_.clear();
  pendingClear_ = true;
  save();
}

void PersistentStore::setStringForRun(std::string_view key, std::string_view value) {
  runValues_[std::string(key)] = std::string(value);
}

void PersistentStore::change(std::string_view key, std::optional<nlohmann::json> value) {
  std::string name(key);
  runValues_.erase(name);
  if (value) {
    values_[name] = *value;
  } else {
    values_.erase(name);
  }
  pending_[name] = std::move(value);
  save();
}

void PersistentStore::save() {
  if (file_.empty()) {
    pending_.clear();
    pendingClear_ = false;
    return;
  }
  if (readOnly_) {
    // Told once when the store was opened.
    ++savesFailed_;
    return;
  }
  DirectoryLock lock(file_);
  // Keys other processes saved since this one last read are kept: only this store's changes
  // are applied to what is on disk now.
  nlohmann::json current = readFile(file_).value_or(saved_);
  nlohmann::json merged = pendingClear_ ? nlohmann::json::object() : current;
  for (const auto& [key, value] : pending_) {
    if (value) {
      merged[key] = *value;
    } else {
      merged.erase(key);
    }
  }
  values_ = merged;
  std::string text = serialise(merged);
  if (std::optional<std::string> error = write(text)) {
    saved_ = std::move(current);
    ++savesFailed_;
    reportFailure(*error);
    return;
  }
  // Read back as written (broken UTF-8 is replaced there), so memory and disk agree.
  saved_ = nlohmann::json::parse(text, nullptr, false);
  values_ = saved_;
  if (savedListener_) savedListener_();
  pending_.clear();
  pendingClear_ = false;
  failing_.clear();
}

std::optional<std::string> PersistentStore::write(const std::string& text) {
  if (text.size() > kMaxFileBytes) return "it would be larger than " + megabytes(kMaxFileBytes);
  fs::path temp;
  int fd = createUnique(file_, ".tmp", temp);
  if (fd < 0) return lastError();
  std::optional<std::string> error = writeAll(fd, text);
  // On disk before the rename, so a crash never leaves the new name on missing data.
  if (!error && ::fsync(fd) != 0) error = lastError();
  if (::close(fd) != 0 && !error) error = lastError();
  if (!error && ::rename(temp.c_str(), file_.c_str()) != 0) error = lastError();
  if (error) {
    ::unlink(temp.c_str());
    return error;
  }
  if (int dir = ::open(file_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return std::nullopt;
}

void PersistentStore::reportFailure(const std::string& reason) {
  std::vector<std::string> keys;
  if (pendingClear_) keys.emplace_back("");
  for (const auto& [key, value] : pending_) keys.push_back(key);
  for (const std::string& key : keys) {
    auto [it, added] = failing_.try_emplace(key, reason);
    if (!added && it->second == reason) continue;
    it->second = reason;
    std::string what = key.empty() && pendingClear_ ? std::string("the clearing of every key")
                                                    : "key " + vt::quoted(key);
    logError(kTag, "cannot save " + what + " to " + quotedPath(file_.string()) + " (" + reason +
                       "); it holds for this run only until a save succeeds");
  }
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
