/*
 * Turns class names into indices and puts the chosen class and difficulty into the shared
 * BagController.
 */
#include "content/battle/SkirmishLaunch.h"

#include <algorithm>

#include "core/BagController.h"
#include "platform/core/Engine.h"

std::optional<int> SkirmishLaunch::classIndex(std::string_view name) {
  if (name == "bacteria") return 0;
  if (name == "virus") return 1;
  if (name == "cancer") return 2;
  return std::nullopt;
}

void SkirmishLaunch::fillBag(vt::Engine& engine, int typeindex, float difficulty) {
  BagController* bag = BagController::Instance();
  // A bag is created only when Instance() reports none, so an existing one is refilled.
  if (!bag) bag = &engine.createObject("CloudBag").addComponent<BagController>();
  bag->setParamValue(std::clamp(difficulty, 0.0f, 1.0f), typeindex);
}
