/*
 * Maps between world and screen with a single scale, the world units per pixel, derived from
 * orthographicSize and the Renderer's screen height. The camera's position corresponds to the
 * middle of the screen. Enabling registers the camera with the Renderer and disabling removes it.
 */
#include "platform/render/Camera.h"

#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"

namespace vt {

Camera* Camera::main() {
  Renderer* renderer = Engine::current().findService<Renderer>();
  return renderer ? renderer->mainCamera() : nullptr;
}

float Camera::aspect() const {
  Renderer& r = Engine::current().service<Renderer>();
  return r.screenHeight() > 0 ? static_cast<float>(r.screenWidth()) / r.screenHeight() : 1.0f;
}

Vec2 Camera::viewSize() const {
  return {2.0f * orthographicSize * aspect(), 2.0f * orthographicSize};
}

// A half-height of 5 on a screen 1000 pixels high gives 0.01. A screen without height gives 0,
// which worldToScreen() checks before dividing.
float Camera::unitsPerPixel() const {
  Renderer& r = Engine::current().service<Renderer>();
  return r.screenHeight() > 0 ? 2.0f * orthographicSize / static_cast<float>(r.screenHeight())
                              : 0.0f;
}

// At 0.01 units per pixel and height 1000, a screen y of 750 lies 250 pixels above the middle, so
// 2.5 units above the camera.
Vec3 Camera::screenToWorld(const Vec3& screen) const {
  Renderer& r = Engine::current().service<Renderer>();
  float unit = unitsPerPixel();
  Vec3 eye = transform().position();
  return {eye.x + (screen.x - r.screenWidth() * 0.5f) * unit,
          eye.y + (screen.y - r.screenHeight() * 0.5f) * unit, eye.z + screen.z};
}

Vec3 Camera::worldToScreen(const Vec3& world) const {
  Renderer& r = Engine::current().service<Renderer>();
  float unit = unitsPerPixel();
  Vec3 eye = transform().position();
  if (unit <= 0.0f) return {0.0f, 0.0f, world.z - eye.z};
  return {(world.x - eye.x) / unit + r.screenWidth() * 0.5f,
          (world.y - eye.y) / unit + r.screenHeight() * 0.5f, world.z - eye.z};
}

void Camera::onEnable() { Engine::current().service<Renderer>().add(*this); }

// Does nothing when no Renderer is found, whereas onEnable() requires one.
void Camera::onDisable() {
  if (Renderer* r = Engine::current().findService<Renderer>()) r->remove(*this);
}

}  // namespace vt
