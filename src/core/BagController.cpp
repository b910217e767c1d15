/*
 * Keeps the first bag across scene loads and writes setup values to it, whichever copy is called.
 */
#include "core/BagController.h"

#include "core/KeepFirstCopy.h"

void BagController::awake() { keepFirstCopy(instance_, *this); }

void BagController::setParamValue(float pa_diffculty, int pa_typeindex) {
  BagController* bag = Instance();
  if (!bag) return;
  bag->difficulty = pa_diffculty;
  bag->typeindex = pa_typeindex;
}
