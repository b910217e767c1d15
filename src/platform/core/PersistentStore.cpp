#include "platform/core/PersistentStore.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/core/Log.h"

namespace vt {
namespace fs = std::filesystem;

namespace {
constexpr const char* kFileName = "prefs.json";

// Picks a free name beside `file` for a file that could not be read.
fs::path asidePath(const fs::path& file) {
  fs::path candidate = file;
  candidate += ".corrupt";
  std::error_code ec;
  for (int n = 1; fs::exists(candidate, ec); ++n) {
    candidate = file;
    candidate += ".corrupt" + std::to_string(n);
  }
  return candidate;
}
}  // namespace

std::optional<std::string> PersistentStore::open(const fs::path& directory) {
  values_ = nlohmann::json::object();
  file_.clear();
  std::error_code ec;
  fs::create_directories(directory, ec);
  if (!fs::is_directory(directory, ec)) {
    return "data directory '" + directory.string() + "' cannot be created or is not a directory";
  }
  // Probe that the directory is writable before relying on it.
  fs::path probe = directory / ".write-test";
  {
    std::ofstream out(probe, std::ios::binary | std::ios::trunc);
    if (!out || !(out << "ok") || !out.flush()) {
      return "data directory '" + directory.string() + "' is not writable";
    }
  }
  fs::remove(probe, ec);

  fs::path file = directory / kFileName;
  if (fs::exists(file, ec)) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json parsed = nlohmann::json::parse(text.str(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
      fs::path aside = asidePath(file);
      fs::rename(file, aside, ec);
      logError("store", "unreadable store file " + file.string() + " moved aside to " +
                            aside.string() + "; using defaults");
    } else {
      values_ = std::move(parsed);
    }
  }
  file_ = std::move(file);
  return std::nullopt;
}

bool PersistentStore::hasKey(std::string_view key) const {
  return values_.contains(std::string(key));
}

int PersistentStore::getInt(std::string_view key, int fallback) const {
  auto it = values_.find(std::string(key));
  if (it == values_.end() || !it->is_number_integer()) return fallback;
  return it->get<int>();
}

std::string PersistentStore::getString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(std::string(key));
  if (it == values_.end() || !it->is_string()) return std::string(fallback);
  return it->get<std::string>();
}

void PersistentStore::setInt(std::string_view key, int value) {
  values_[std::string(key)] = value;
  save();
}

void PersistentStore::setString(std::string_view key, std::string_view value) {
  values_[std::string(key)] = std::string(value);
  save();
}

void PersistentStore::deleteKey(std::string_view key) {
  values_.erase(std::string(key));
  save();
}

void PersistentStore::deleteAll() {
  values_ = nlohmann::json::object();
  save();
}

void PersistentStore::save() {
  if (file_.empty()) return;
  fs::path temp = file_;
  temp += ".tmp";
  std::FILE* out = std::fopen(temp.string().c_str(), "wb");
  if (!out) {
    logError("store", "cannot write " + temp.string());
    return;
  }
  std::string text = values_.dump(2);
  bool ok = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  ok = std::fflush(out) == 0 && ok;
  ok = std::fclose(out) == 0 && ok;
  std::error_code ec;
  if (ok) fs::rename(temp, file_, ec);
  if (!ok || ec) {
    fs::remove(temp, ec);
    logError("store", "cannot save " + file_.string());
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
