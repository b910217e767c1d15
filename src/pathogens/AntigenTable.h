#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// Pathogens of one antigen type keyed by instance id, iterated in insertion order. Adding,
/// finding and removing take constant time. Holds handles only; the scene owns the objects.
class AntigenTable {
 public:
  using Entry = std::pair<int, vt::Ref<vt::GameObject>>;

  /// Adds `object` under `id`; false (and no change) when the id is already present.
  bool add(int id, vt::Ref<vt::GameObject> object) {
    if (index_.count(id)) return false;
    entries_.emplace_back(id, object);
    index_.emplace(id, std::prev(entries_.end()));
    return true;
  }
  /// Removes the entry under `id`; false when there is none.
  bool remove(int id) {
    auto it = index_.find(id);
    if (it == index_.end()) return false;
    entries_.erase(it->second);
    index_.erase(it);
    return true;
  }
  bool contains(int id) const { return index_.count(id) != 0; }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  /// The oldest entry still listed; asserts when empty.
  const Entry& first() const { return entries_.front(); }

  std::list<Entry>::const_iterator begin() const { return entries_.begin(); }
  std::list<Entry>::const_iterator end() const { return entries_.end(); }

 private:
  std::list<Entry> entries_;
  std::unordered_map<int, std::list<Entry>::iterator> index_;
};
