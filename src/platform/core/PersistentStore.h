#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

struct stat;

namespace vt {

/// A small key-value store of int and string values kept in one JSON file ("prefs.json").
///
/// Every set is written through at once: under an advisory lock of the data directory
/// ("prefs.json.lock", where the platform has one) the file is read again, the keys this
/// store changed are applied to it, and the result goes to a temporary file of its own beside
/// the store, flushed to disk, then renamed over the store. A reader therefore sees the old file
/// or the new one, never a part, and two processes sharing the directory never lose each
/// other's keys. What cannot be used as a store (unparsable, not a JSON object, not a regular
/// file, larger than `kMaxFileBytes`) is moved aside with one warning line naming both paths,
/// and the store starts empty. A value nested deeper than `kMaxDepth` is dropped on reading; a
/// number beyond the range of a double reads as null, and the other keys are kept. Temporary
/// files older than ten minutes, left by saves that died, are removed on opening. In a
/// directory that cannot be written the store reads what is there and runs with saves off,
/// after one warning line. A save that fails keeps its changes in memory for this run and
/// tries them again with the next save, or on `retryFailedSave`; it logs one line per key and
/// reason. The lock is waited for a quarter of a second at most: a save that cannot get it
/// fails that way (said once until a save gets through), so a copy stopped mid-save never
/// freezes another. A set may carry a rule (`Keep`) that is applied again, under the lock, to
/// the value on disk, so that a decision such as "the stage only rises" holds against what
/// another copy saved meanwhile. Without a directory (not opened) it works in memory only.
class PersistentStore {
 public:
  /// Largest store file read or written, in bytes.
  static constexpr std::uintmax_t kMaxFileBytes = 1 << 20;
  /// Deepest nesting of a value kept on reading (a plain int or string is depth 1).
  static constexpr int kMaxDepth = 16;

  /// Opens or creates the store in `directory` (created if missing). Returns an error text if
  /// the directory cannot be used at all; the store then stays in memory only.
  std::optional<std::string> open(const std::filesystem::path& directory);
  /// Starts afresh in memory only, holding `values` (a JSON object; anything else: none), as a
  /// replayed run does, so that it never touches a store on disk.
  void openInMemory(const nlohmann::json& values);

  /// The file behind the store; empty when in memory only.
  const std::filesystem::path& file() const { return file_; }
  /// Whether sets reach the file (false in memory only and in a read-only directory).
  bool savesEnabled() const { return !file_.empty() && !readOnly_; }

  /// How a set meets the value found under its key when it is saved (and in memory at once).
  /// The values are compared as numbers (see getNumber); one that is not a number is replaced.
  enum class Keep {
    /// The value set replaces what is there.
    Given,
    /// The larger number stays (a level reached only rises).
    Highest,
    /// The smaller positive number stays; one at or below zero is no value (a best time only
    /// falls).
    LowestPositive,
  };

  bool hasKey(std::string_view key) const;
  /// The int under `key`, or `fallback` when absent, not an int or outside the int range.
  int getInt(std::string_view key, int fallback = 0) const;
  /// The string under `key`, or `fallback` when absent or not a string.
  std::string getString(std::string_view key, std::string_view fallback = "") const;
  /// The value under `key` read as a number: a JSON number of any size (9.0 is 9) or a string
  /// of a plain decimal number ("9"); none when absent or anything else.
  std::optional<double> getNumber(std::string_view key) const;
  void setInt(std::string_view key, int value, Keep rule = Keep::Given);
  void setString(std::string_view key, std::string_view value);
  void deleteKey(std::string_view key);
  /// Every key with its value as this run sees it, as one JSON object (saved or not).
  const nlohmann::json& values() const { return values_; }
  /// What the file held when it was last read or written by this store: what is on disk.
  /// In memory only, the values.
  const nlohmann::json& savedValues() const { return file_.empty() ? values_ : saved_; }
  /// Sets and deletes since opening whose save did not reach the file (a full disk, a
  /// read-only directory).
  int savesFailed() const { return savesFailed_; }
  /// Tries again a save that failed (a held lock, a full disk) once two seconds have passed
  /// since; nothing when every change is saved. The engine calls it every frame.
  void retryFailedSave();
  void deleteAll();
  /// Makes `key` read as `value` for the rest of this run without storing it; a later set or
  /// delete of `key` ends that and is stored as usual.
  void setStringForRun(std::string_view key, std::string_view value);
  /// Called after every save that reached the file, for a platform whose files need one more
  /// step to last (the browser copies the folder to its own storage). Empty: none.
  void setSavedListener(std::function<void()> listener) { savedListener_ = std::move(listener); }

 private:
  // Reads the store file, moving an unusable one aside (then empty); none when it kept
  // changing while read.
  std::optional<nlohmann::json> readFile(const std::filesystem::path& file);
  // Moves the unusable file that was read aside; false if it had been replaced meanwhile.
  bool moveAside(const std::filesystem::path& file, const struct stat& read,
                 const std::string& why);
  const nlohmann::json* find(std::string_view key) const;
  // Marks `key` changed (none: deleted) and saves.
  void change(std::string_view key, std::optional<nlohmann::json> value, Keep rule);
  // A retry is not counted in savesFailed() again.
  void save(bool retry);
  // Writes `text` as the file; the reason on failure.
  std::optional<std::string> write(const std::string& text);
  // One line per key whose save fails, and again when the reason changes.
  void reportFailure(const std::string& reason);

  std::filesystem::path file_;
  bool readOnly_ = false;
  nlohmann::json values_ = nlohmann::json::object();
  nlohmann::json saved_ = nlohmann::json::object();
  // Keys changed since the last save that reached the file: the new value (none if deleted)
  // and the rule it is saved by.
  struct Change {
    std::optional<nlohmann::json> value;
    Keep rule = Keep::Given;
  };
  std::map<std::string, Change, std::less<>> pending_;
  // deleteAll since the last save that reached the file.
  bool pendingClear_ = false;
  int savesFailed_ = 0;
  std::chrono::steady_clock::time_point lastFailure_;
  bool lockReported_ = false;
  // Key -> the reason its failed save was last reported with.
  std::map<std::string, std::string, std::less<>> failing_;
  std::map<std::string, std::string, std::less<>> runValues_;
  std::function<void()> savedListener_;
};

/// The data directory rule: `explicitDir` when given, else $VANTORRA_HOME, else the platform's
/// per-user preferences path for the game.
std::filesystem::path resolveDataDirectory(const std::string& explicitDir);

}  // namespace vt
