#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// The rosters of a runner: a list of pathogens per roster key, the keys in a fixed order
/// (the brain, "common", then the body organs' cell tags).
class PathogenRoster {
 public:
  using List = std::vector<vt::Ref<vt::GameObject>>;

  PathogenRoster();

  /// The roster of `key`, or null for a key that is not a roster key.
  List* find(std::string_view key);
  const List* find(std::string_view key) const;
  /// Appends `object` to the roster of `key` (which must be a roster key).
  void append(std::string_view key, vt::GameObject* object);
  /// Removes `object` from every roster.
  void remove(const vt::GameObject* object);
  /// Whether `key` is a roster key.
  bool isKey(std::string_view key) const { return find(key) != nullptr; }
  /// One entry drawn uniformly from each non-empty roster that `skip` does not reject (by
  /// key), in key order: the pathogens a runner lets act at one command.
  std::vector<vt::Ref<vt::GameObject>> pickOneEach(
      const std::function<bool(std::string_view)>& skip = {}) const;
  /// Rosters in key order.
  const std::vector<std::pair<std::string, List>>& entries() const { return entries_; }

 private:
  std::vector<std::pair<std::string, List>> entries_;
};
