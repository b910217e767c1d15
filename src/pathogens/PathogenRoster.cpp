/*
 * Keeps eight pathogen lists under keys fixed at construction, and draws one random member from
 * each for a command. Lookups are linear, and since no key is added or removed later, pointers
 * from find stay valid as long as the roster itself stays in place.
 */
#include "pathogens/PathogenRoster.h"

#include <algorithm>

#include "platform/core/Engine.h"

PathogenRoster::PathogenRoster() {
  // This order is the order in which pickOneEach returns its picks.
  for (const char* key : {"wordcell_sportscell_viewcell_mindcell_feelingcell", "common", "lungcell",
                          "heartcell", "stocell", "livercell", "kidneycell", "intestinecell"}) {
    entries_.emplace_back(key, List{});
  }
}

PathogenRoster::List* PathogenRoster::find(std::string_view key) {
  for (auto& [name, list] : entries_) {
    if (name == key) return &list;
  }
  return nullptr;
}

const PathogenRoster::List* PathogenRoster::find(std::string_view key) const {
  for (const auto& [name, list] : entries_) {
    if (name == key) return &list;
  }
  return nullptr;
}

void PathogenRoster::append(std::string_view key, vt::GameObject* object) {
  // An unknown key drops the object silently.
  if (List* list = find(key)) list->emplace_back(object);
}

void PathogenRoster::remove(const vt::GameObject* object) {
  for (auto& [name, list] : entries_) {
    std::erase_if(list, [object](const vt::Ref<vt::GameObject>& r) { return r.get() == object; });
  }
}

std::vector<vt::Ref<vt::GameObject>> PathogenRoster::pickOneEach(
    const std::function<bool(std::string_view)>& skip) const {
  vt::Random& random = vt::Engine::current().random();
  std::vector<vt::Ref<vt::GameObject>> picked;
  for (const auto& [key, list] : entries_) {
    if (list.empty() || (skip && skip(key))) continue;
    // The upper bound has to be exclusive: three entries need an index of 0 to 2.
    picked.push_back(list[static_cast<size_t>(random.range(0, static_cast<int>(list.size())))]);
  }
  return picked;
}
