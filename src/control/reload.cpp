/*
 * Queues a reload of whichever scene is active when the delay ends.
 */
#include "control/reload.h"

#include "platform/core/Engine.h"

void reload::start() {
  invoke("reload", delay, [] {
    vt::SceneManager& scenes = vt::Engine::current().scenes();
    scenes.loadScene(scenes.activeIndex());
  });
}
