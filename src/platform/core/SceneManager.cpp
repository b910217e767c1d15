/*
 * Keeps scene builders in a list whose positions serve as build indexes, and records which scene
 * to load next. Both `loadScene` forms only check the request and store a name in `pending_`; no
 * builder runs here. A later request overwrites an earlier one still waiting.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/Log.h"
#include "platform/core/QuotedText.h"

namespace vt {

int SceneManager::registerScene(std::string_view name, Builder builder) {
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].name == name) {
      // Replaced in place, so indexes already handed out stay valid.
      entries_[i].builder = std::move(builder);
      return static_cast<int>(i);
    }
  }
  entries_.push_back({std::string(name), std::move(builder)});
  return static_cast<int>(entries_.size() - 1);
}

// The pointer goes into `entries_`, so registering a new scene may invalidate it.
const SceneManager::Entry* SceneManager::entry(std::string_view name) const {
  for (const Entry& e : entries_) {
    if (e.name == name) return &e;
  }
  return nullptr;
}

bool SceneManager::has(std::string_view name) const { return entry(name) != nullptr; }

int SceneManager::indexOf(std::string_view name) const {
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

std::string SceneManager::nameAt(int index) const {
  if (index < 0 || index >= static_cast<int>(entries_.size())) return {};
  return entries_[static_cast<size_t>(index)].name;
}

std::vector<std::string> SceneManager::names() const {
  std::vector<std::string> out;
  for (const Entry& e : entries_) out.push_back(e.name);
  return out;
}

bool SceneManager::loadScene(std::string_view name) {
  if (!has(name)) {
    logError("scene", "no scene named " + vt::quoted(name));
    return false;
  }
  pending_ = std::string(name);
  return true;
}

bool SceneManager::loadScene(int index) {
  std::string name = nameAt(index);
  if (name.empty()) {
    logError("scene", "no scene with build index " + std::to_string(index));
    return false;
  }
  pending_ = name;
  return true;
}

// While `activeIndex_` is still -1, `nameAt` gives an empty name, so this logs an error and
// returns false.
bool SceneManager::reload() { return loadScene(activeIndex_); }

}  // namespace vt
