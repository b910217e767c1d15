/*
 * Derives the canvas scale and rectangle from the screen size, and registers root canvases with
 * the renderer while they are enabled.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/ui/EventSystem.h"

namespace vt {

float Canvas::screenScale() {
  Renderer& r = Engine::current().service<Renderer>();
  // The smaller ratio wins: 1080 x 1920 gives min(1.44, 1.477) = 1.44, so the canvas is 750 units
  // wide.
  return std::min(static_cast<float>(r.screenWidth()) / kReferenceWidth,
                  static_cast<float>(r.screenHeight()) / kLeastHeight);
}

float Canvas::scaleFactor() const { return screenScale(); }

Rect Canvas::rect() const {
  Renderer& r = Engine::current().service<Renderer>();
  float k = scaleFactor();
  if (k <= 0.0f) return {};
  return {0.0f, 0.0f, r.screenWidth() / k, r.screenHeight() / k};
}

bool Canvas::isRoot() const {
  for (GameObject* o = gameObject().parent(); o; o = o->parent()) {
    if (o->getComponent<Canvas>()) return false;
  }
  return true;
}

void Canvas::onEnable() {
  Engine& engine = Engine::current();
  // The event system comes first so that it reads input before anything is drawn.
  engine.service<EventSystem>();
  if (isRoot()) {
    engine.service<Renderer>().add(*this);
    registered_ = true;
  }
}

void Canvas::onDisable() {
  // Asks what onEnable() did instead of isRoot(), whose answer changes if the object is moved to
  // another parent.
  if (!registered_) return;
  registered_ = false;
  if (Renderer* r = Engine::current().findService<Renderer>()) r->remove(*this);
}

}  // namespace vt
