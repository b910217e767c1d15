/*
 * Integrates position and rotation by frame time, wrapping x and y separately.
 */
#include "demos/GalleryDrifter.h"

#include "platform/core/Engine.h"

void GalleryDrifter::update() {
  float dt = vt::Engine::current().time().deltaTime;
  vt::Vec3 p = transform().localPosition();
  p.x += velocity.x * dt;
  p.y += velocity.y * dt;
  // Shifting by the full width keeps the overshoot: with bounds.x at 5, 5.1 becomes -4.9.
  if (p.x > bounds.x) p.x -= 2.0f * bounds.x;
  if (p.x < -bounds.x) p.x += 2.0f * bounds.x;
  if (p.y > bounds.y) p.y -= 2.0f * bounds.y;
  if (p.y < -bounds.y) p.y += 2.0f * bounds.y;
  transform().setLocalPosition(p);
  transform().setLocalRotation(transform().localRotation() + spin * dt);
}
