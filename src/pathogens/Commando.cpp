/*
 * Hands out spawn locations in stored order; until `initLocation` fills the list, a request yields
 * the origin.
 */
#include "pathogens/Commando.h"

#include "platform/core/Log.h"

vt::Vec3 Commando::returnTheLocation() {
  if (orderindex < 0 || static_cast<size_t>(orderindex) >= locationList.size()) {
    vt::logError("commando", "no spawn location left to hand out");
    return {};
  }
  vt::Vec3 location = locationList[static_cast<size_t>(orderindex)];
  ++orderindex;
  return location;
}
