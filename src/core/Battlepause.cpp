/*
 * Derives the engine's time scale from the set of held reasons, rewriting it through `apply` after
 * a hold, a release or a scene unload.
 */
#include "core/Battlepause.h"

#include "platform/core/Engine.h"

Battlepause& Battlepause::here() { return vt::Engine::current().addService<Battlepause>(); }

void Battlepause::apply() const {
  vt::Engine::current().time().timeScale = reasons_.empty() ? 1.0f : 0.0f;
}

void Battlepause::hold(std::string_view reason) {
  Battlepause& pause = here();
  pause.reasons_.emplace(reason);
  pause.apply();
}

void Battlepause::release(std::string_view reason) {
  Battlepause& pause = here();
  // Releasing a reason that is not held leaves the set as it is.
  if (auto it = pause.reasons_.find(reason); it != pause.reasons_.end()) pause.reasons_.erase(it);
  pause.apply();
}

bool Battlepause::holds(std::string_view reason) {
  const Battlepause& pause = here();
  return pause.reasons_.find(reason) != pause.reasons_.end();
}

bool Battlepause::paused() { return !here().reasons_.empty(); }

void Battlepause::sceneUnloading() {
  // With nothing held, the time scale is not written here.
  if (reasons_.empty()) return;
  reasons_.clear();
  apply();
}
