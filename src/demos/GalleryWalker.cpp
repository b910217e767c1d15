/*
 * Moves an object towards a settable point, which begins as its own position so that it stands
 * still until sent elsewhere.
 */
#include "demos/GalleryWalker.h"

#include "platform/core/Engine.h"

void GalleryWalker::start() { target = transform().position().xy(); }

void GalleryWalker::update() {
  float dt = vt::Engine::current().time().deltaTime;
  vt::Vec3 p = transform().position();
  vt::Vec2 to = target - p.xy();
  float step = speed * dt;
  // Snapping within one step prevents overshoot and keeps a zero vector from normalized().
  if (to.length() <= step) {
    transform().setPosition({target.x, target.y, p.z});
  } else {
    vt::Vec2 d = to.normalized() * step;
    transform().setPosition({p.x + d.x, p.y + d.y, p.z});
  }
}
