/*
 * Moves a mote by a velocity picked once in start(), while three delayed calls queued there hide
 * it, show it and finally destroy it.
 */
#include "demos/DemoMote.h"

#include "demos/DemoSpawner.h"
#include "platform/core/Engine.h"

void DemoMote::start() {
  vt::Random& random = vt::Engine::current().random();
  velocity = {random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f)};
  invoke("hide", 1.0f, [this] { gameObject().setActive(false); });
  invoke("show", 2.0f, [this] { gameObject().setActive(true); });
  invoke("vanish", 3.0f, [this] {
    // The spawner's count goes up before the destroy, and is skipped if the reference no longer
    // resolves.
    if (DemoSpawner* owner = spawner.get()) ++owner->destroyed;
    vt::Engine::current().destroy(&gameObject());
  });
}

void DemoMote::update() {
  float dt = vt::Engine::current().time().deltaTime;
  vt::Vec3 p = transform().localPosition();
  transform().setLocalPosition({p.x + velocity.x * dt, p.y + velocity.y * dt, p.z});
}
