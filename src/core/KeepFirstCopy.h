#pragma once

#include "platform/core/Engine.h"
#include "platform/core/Ref.h"

/// For components of which one copy serves the whole run (the parameter bag, the audio
/// component): the first copy becomes `live` and its object survives scene loads; a later
/// copy destroys its own object. Call from `awake`; true when `self` is the live copy.
template <class T>
bool keepFirstCopy(vt::Ref<T>& live, T& self) {
  vt::Engine& engine = vt::Engine::current();
  if (live && live.get() != &self) {
    engine.destroy(&self.gameObject());
    return false;
  }
  live = &self;
  engine.dontDestroyOnLoad(self.gameObject());
  return true;
}
