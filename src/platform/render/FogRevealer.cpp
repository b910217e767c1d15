/*
 * Registers the revealer with the Renderer on enable and removes it on disable, where a missing
 * Renderer is tolerated.
 */
#include "platform/render/FogRevealer.h"

#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"

namespace vt {

void FogRevealer::onEnable() { Engine::current().service<Renderer>().add(*this); }

void FogRevealer::onDisable() {
  if (Renderer* r = Engine::current().findService<Renderer>()) r->remove(*this);
}

}  // namespace vt
