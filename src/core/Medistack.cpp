/*
 * Judges doses by substring search alone, so the id may sit anywhere in an entry and "_done"
 * overrides "_on".
 */
#include "core/Medistack.h"

bool Medistack::isActiveEntry(std::string_view entry) {
  return entry.find("_on") != entry.npos && entry.find("_done") == entry.npos;
}

bool Medistack::isActive(std::string_view medicine) const {
  for (const std::string& entry : mediusestack) {
    if (entry.find(medicine) != entry.npos && isActiveEntry(entry)) return true;
  }
  return false;
}
