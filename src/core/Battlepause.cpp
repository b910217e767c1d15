#include "core/Battlepause.h"

#include "platform/core/Engine.h"

Battlepause& Battlepause::here() { return vt::Engine::current().addService<Battlepause>(); }

void Battlepause::apply() const {
  vt::Engine::current().time().timeScale = reasons_.empty() ? 1.0f : 0.0f;
}

void Battlepause::hold(PauseReason reason) {
  Battlepause& pause = here();
  pause.reasons_.insert(reason);
  pause.apply();
}

void Battlepause::release(PauseReason reason) {
  Battlepause& pause = here();
  pause.reasons_.erase(reason);
  pause.apply();
}

void Battlepause::releaseAll() {
  Battlepause& pause = here();
  pause.reasons_.clear();
  pause.apply();
}

bool Battlepause::holds(PauseReason reason) { return here().reasons_.contains(reason); }

bool Battlepause::paused() { return !here().reasons_.empty(); }

void Battlepause::sceneUnloading() {
  // With nothing held, the time scale is not written here.
  if (reasons_.empty()) return;
  reasons_.clear();
  apply();
}
