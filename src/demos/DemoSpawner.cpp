/*
 * Instantiates motes as children of its own object on a repeating call, so the child count,
 * sampled once a frame, gives the peak number alive.
 */
#include "demos/DemoSpawner.h"

#include <algorithm>

#include "demos/DemoMote.h"
#include "demos/DemoScene.h"
#include "platform/core/Engine.h"

void DemoSpawner::start() {
  invokeRepeating("spawn", 0.0f, 0.5f, [this] { spawn(); });
}

void DemoSpawner::update() {
  maxAlive = std::max(maxAlive, static_cast<int>(gameObject().children().size()));
}

void DemoSpawner::spawn() {
  vt::GameObject* mote = vt::Engine::current().instantiate(DemoScene::kMoteTemplate, &gameObject());
  if (!mote) return;
  // This back reference is what lets the mote raise destroyed later.
  mote->getComponent<DemoMote>()->spawner = this;
  ++spawned;
}
