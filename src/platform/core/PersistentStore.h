#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace vt {

/// A small key-value store of int and string values kept in one JSON file ("prefs.json").
/// Every set is written through at once, atomically (temporary file, flush, rename), so an
/// interrupted write leaves the previous file readable. A file that cannot be parsed is moved
/// aside with one warning line naming both paths, and the store starts empty.
/// Without a directory (not opened) the store works in memory only.
class PersistentStore {
 public:
  /// Opens or creates the store in `directory` (created if missing). Returns an error text if
  /// the directory cannot be used; the store then stays in memory only.
  std::optional<std::string> open(const std::filesystem::path& directory);

  /// The file behind the store; empty when in memory only.
  const std::filesystem::path& file() const { return file_; }

  bool hasKey(std::string_view key) const;
  /// The int under `key`, or `fallback` when absent or not an int.
  int getInt(std::string_view key, int fallback = 0) const;
  /// The string under `key`, or `fallback` when absent or not a string.
  std::string getString(std::string_view key, std::string_view fallback = "") const;
  void setInt(std::string_view key, int value);
  void setString(std::string_view key, std::string_view value);
  void deleteKey(std::string_view key);
  /// Every key with its value, as one JSON object.
  const nlohmann::json& values() const { return values_; }
  void deleteAll();

 private:
  void save();

  std::filesystem::path file_;
  nlohmann::json values_ = nlohmann::json::object();
};

/// The data directory rule: `explicitDir` when given, else $VANTORRA_HOME, else the platform's
/// per-user preferences path for the game.
std::filesystem::path resolveDataDirectory(const std::string& explicitDir);

}  // namespace vt
