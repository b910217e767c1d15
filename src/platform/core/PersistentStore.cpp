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
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/FileRead.h"
#include "platform/core/FileWrite.h"
#include "platform/core/JsonSalvage.h"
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
// How long a save waits for another process's lock; once a save has failed on it, later
// saves only look until one gets through, so a held lock never stalls the game again.
constexpr auto kLockWait = std::chrono::seconds(2);
// How soon a save that could not be made is tried again.
constexpr auto kRetryInterval = std::chrono::seconds(2);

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

#ifdef VANTORRA_HAVE_FLOCK
// Takes the exclusive lock of `fd`, waiting at most `wait`; true when taken (or when the lock
// does not work on this file system, where saves go on without it). The wait is a blocking
// lock in a thread of its own, so the kernel hands the lock over in turn, as to any waiter; one
// that comes too late lets the lock go at once.
bool lockWithin(int fd, std::chrono::milliseconds wait) {
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
  if (errno != EWOULDBLOCK) return true;
#ifdef __EMSCRIPTEN__
  (void)wait;
  return false;
#else
  if (wait.count() <= 0) return false;
  struct Waiter {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool taken = false;
    bool abandoned = false;
  };
  auto waiter = std::make_shared<Waiter>();
  // The same open file, so a lock taken through the copy is this store's.
  int copy = ::dup(fd);
  if (copy < 0) return false;
  std::thread([waiter, copy] {
    int result = 0;
    while ((result = ::flock(copy, LOCK_EX)) != 0 && errno == EINTR) {
    }
    std::lock_guard<std::mutex> hold(waiter->mutex);
    waiter->finished = true;
    waiter->taken = result == 0 || errno != EWOULDBLOCK;
    if (waiter->abandoned && result == 0) ::flock(copy, LOCK_UN);
    ::close(copy);
    waiter->done.notify_all();
  }).detach();
  std::unique_lock<std::mutex> hold(waiter->mutex);
  if (waiter->done.wait_for(hold, wait, [&] { return waiter->finished; })) return waiter->taken;
  waiter->abandoned = true;
  return false;
#endif
}
#endif

// Holds the data directory's advisory lock while alive: one save at a time across the
// processes that share the directory. The lock is waited for at most `wait`: a copy stopped
// mid-save, or any program holding the lock, must not freeze this one. Without the platform's
// lock, or when the lock file cannot be made, saves still replace the file atomically.
class DirectoryLock {
 public:
  DirectoryLock(const fs::path& file, std::chrono::milliseconds wait) {
#ifdef VANTORRA_HAVE_FLOCK
    fs::path lock = file;
    lock += ".lock";
    fd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ >= 0 && !lockWithin(fd_, wait)) {
      held_ = false;
      ::close(fd_);
      fd_ = -1;
    }
#else
    (void)file;
    (void)wait;
#endif
  }
  ~DirectoryLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;
  // False when another process held the lock for all of the wait.
  bool held() const { return held_; }

 private:
  int fd_ = -1;
  bool held_ = true;
};

std::optional<double> numberIn(const nlohmann::json& value) {
  if (value.is_number()) return value.get<double>();
  if (!value.is_string()) return std::nullopt;
  const std::string& text = value.get_ref<const std::string&>();
  if (text.empty() || text.size() > 64 ||
      text.find_first_not_of("+-.0123456789eE") != std::string::npos) {
    return std::nullopt;
  }
  char* end = nullptr;
  double number = std::strtod(text.c_str(), &end);
  if (*end != '\0' || !std::isfinite(number)) return std::nullopt;
  return number;
}

// The value kept when `offered` meets `current` under `rule` (current: none when absent).
nlohmann::json keptValue(const nlohmann::json* current, const nlohmann::json& offered,
                         PersistentStore::Keep rule) {
  if (rule == PersistentStore::Keep::Given || !current) return offered;
  std::optional<double> now = numberIn(*current);
  std::optional<double> mine = numberIn(offered);
  if (!now || !mine) return offered;
  if (rule == PersistentStore::Keep::Highest) return *now >= *mine ? *current : offered;
  return *now > 0.0 && *now <= *mine ? *current : offered;
}
}  // namespace

std::optional<std::string> PersistentStore::open(const fs::path& directory) {
  values_ = nlohmann::json::object();
  saved_ = nlohmann::json::object();
  pending_.clear();
  pendingClear_ = false;
  savesFailed_ = 0;
  failing_.clear();
  lockReported_ = false;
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
  int fd = createUniqueFile(directory / ".write-probe", "", probe);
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

void PersistentStore::openInMemory(const nlohmann::json& values) {
  *this = PersistentStore();
  if (values.is_object()) values_ = values;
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
    JsonSalvage salvage = why.empty() ? salvageJson(text) : JsonSalvage{};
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
        for (auto it = parsed.begin(); it != parsed.end();) {
          it = it.key().starts_with(kUnreadableKeyPrefix) ? parsed.erase(it) : std::next(it);
        }
        if (salvage.numbers > 0) {
          logError(kTag, quotedPath(file.string()) + ": " + std::to_string(salvage.numbers) +
                             " number(s) beyond the range of a double read as null");
        }
        if (salvage.strings > 0) {
          logError(kTag, quotedPath(file.string()) + ": " + std::to_string(salvage.strings) +
                             " unreadable string(s) (broken UTF-8, a raw control byte or a bad "
                             "escape) read as null; the other keys are kept");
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

std::optional<double> PersistentStore::getNumber(std::string_view key) const {
  if (runValues_.contains(key)) return std::nullopt;
  const nlohmann::json* value = find(key);
  return value ? numberIn(*value) : std::nullopt;
}

std::string PersistentStore::getString(std::string_view key, std::string_view fallback) const {
  if (auto run = runValues_.find(key); run != runValues_.end()) return run->second;
  const nlohmann::json* value = find(key);
  if (!value || !value->is_string()) return std::string(fallback);
  return value->get<std::string>();
}

void PersistentStore::setInt(std::string_view key, int value, Keep rule) {
  change(key, value, rule);
}

void PersistentStore::setString(std::string_view key, std::string_view value) {
  change(key, std::string(value), Keep::Given);
}

void PersistentStore::deleteKey(std::string_view key) { change(key, std::nullopt, Keep::Given); }

void PersistentStore::deleteAll() {
  runValues_.clear();
  values_ = nlohmann::json::object();
  pending_.clear();
  pendingClear_ = true;
  save(false);
}

void PersistentStore::setStringForRun(std::string_view key, std::string_view value) {
  runValues_[std::string(key)] = std::string(value);
}

void PersistentStore::change(std::string_view key, std::optional<nlohmann::json> value,
                             Keep rule) {
  std::string name(key);
  runValues_.erase(name);
  if (value) {
    values_[name] = keptValue(find(name), *value, rule);
  } else {
    values_.erase(name);
  }
  pending_[name] = {std::move(value), rule};
  save(false);
}

void PersistentStore::retryFailedSave() {
  if (file_.empty() || readOnly_ || (pending_.empty() && !pendingClear_)) return;
  if (std::chrono::steady_clock::now() - lastFailure_ < kRetryInterval) return;
  save(true);
}

void PersistentStore::save(bool retry) {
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
  DirectoryLock lock(file_, retry || lockReported_ ? std::chrono::milliseconds(0) : kLockWait);
  if (!lock.held()) {
    // Kept for the next save or the retry; said once until a save gets through.
    if (!retry) ++savesFailed_;
    lastFailure_ = std::chrono::steady_clock::now();
    if (!lockReported_) {
      lockReported_ = true;
      logError(kTag, "cannot save to " + quotedPath(file_.string()) +
                         ": another copy of the game or another program holds " +
                         quotedPath(file_.string() + ".lock") +
                         "; the change holds for this run and the save is tried again later");
    }
    return;
  }
  // Keys other processes saved since this one last read are kept: only this store's changes
  // are applied to what is on disk now, each by its rule against the value found there.
  nlohmann::json current = readFile(file_).value_or(saved_);
  nlohmann::json merged = pendingClear_ ? nlohmann::json::object() : current;
  for (const auto& [key, change] : pending_) {
    if (change.value) {
      auto found = merged.find(key);
      merged[key] = keptValue(found == merged.end() ? nullptr : &*found, *change.value,
                              change.rule);
    } else {
      merged.erase(key);
    }
  }
  values_ = merged;
  std::string text = serialise(merged);
  if (std::optional<std::string> error = write(text)) {
    saved_ = std::move(current);
    if (!retry) ++savesFailed_;
    lastFailure_ = std::chrono::steady_clock::now();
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
  lockReported_ = false;
}

std::optional<std::string> PersistentStore::write(const std::string& text) {
  if (text.size() > kMaxFileBytes) return "it would be larger than " + megabytes(kMaxFileBytes);
  return writeWholeFile(file_, text);
}

void PersistentStore::reportFailure(const std::string& reason) {
  std::vector<std::string> keys;
  if (pendingClear_) keys.emplace_back("");
  for (const auto& [key, change] : pending_) keys.push_back(key);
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
