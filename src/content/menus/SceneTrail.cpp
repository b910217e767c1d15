/*
 * Appends the active scene's name on each load, repeats included.
 */
#include "content/menus/SceneTrail.h"

#include "platform/core/Engine.h"

void SceneTrail::sceneLoaded() { visited_.push_back(vt::Engine::current().scenes().activeName()); }
