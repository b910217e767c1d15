#include "core/BagController.h"

#include "platform/core/Engine.h"

void BagController::awake() {
  vt::Engine& engine = vt::Engine::current();
  if (instance_ && instance_.get() != this) {
    engine.destroy(&gameObject());
    return;
  }
  instance_ = this;
  engine.dontDestroyOnLoad(gameObject());
}

void BagController::setParamValue(float pa_diffculty, int pa_typeindex) {
  BagController* bag = Instance();
  if (!bag) return;
  bag->difficulty = pa_diffculty;
  bag->typeindex = pa_typeindex;
}
