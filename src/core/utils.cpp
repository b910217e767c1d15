/*
 * Draws two kindling points on demand and searches the fixed organ and antigen tables in order.
 */
#include "core/utils.h"

const std::vector<vt::Vec3>& utils::kindlingpoints() {
  if (!kindlingdrawn) resetDate();
  return kindlingplist;
}

std::optional<vt::Vec3> utils::organposition(std::string_view tag) {
  for (const auto& [key, position] : aooc2position) {
    // The whole tag must match: "mindcell" alone finds nothing, because the brain's key is the
    // joined form.
    if (key == tag) return position;
  }
  return std::nullopt;
}

int utils::antigenindex(std::string_view antigentype) {
  for (size_t i = 0; i < antigentypelist.size(); ++i) {
    if (antigentypelist[i] == antigentype) return static_cast<int>(i);
  }
  return -1;
}

void utils::resetDate() {
  kindlingplist = {};
  std::vector<vt::Vec3> shuffled = RandomSortList(originkindlingplist);
  // The first two places of one shuffle can't hold the same candidate twice.
  kindlingplist.push_back(shuffled[0]);
  kindlingplist.push_back(shuffled[1]);
  kindlingdrawn = true;
}

void utils::resetForRun() {
  kindlingplist = {};
  // Makes the next kindlingpoints() call draw again.
  kindlingdrawn = false;
}
