#include "app/autoplay/AutoplayTurn.h"

bool AutoplayTurn::tapElement(const std::string& path, const std::string& aim) const {
  std::optional<vt::Vec2> at = eyes.pressable(path);
  if (!at) {
    ++misses;
    return false;
  }
  hands.tap(*at, aim, path);
  return true;
}

std::vector<AutoplayEyes::Cell> AutoplayTurn::cells() const {
  return skill.screenOnly ? memory.cells(eyes) : eyes.cells();
}

bool AutoplayTurn::onOpenMap(vt::Vec2 at) const {
  return eyes.mapArea().contains(at) && eyes.onMap(at);
}
