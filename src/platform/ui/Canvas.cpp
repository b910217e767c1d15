#include "platform/ui/Canvas.h"

#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/ui/EventSystem.h"

namespace vt {

float Canvas::scaleFactor() const {
  Renderer& r = Engine::current().service<Renderer>();
  return static_cast<float>(r.screenWidth()) / kReferenceWidth;
}

Rect Canvas::rect() const {
  Renderer& r = Engine::current().service<Renderer>();
  float k = scaleFactor();
  return {0.0f, 0.0f, kReferenceWidth, k > 0.0f ? r.screenHeight() / k : 0.0f};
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
  if (!registered_) return;
  registered_ = false;
  if (Renderer* r = Engine::current().findService<Renderer>()) r->remove(*this);
}

}  // namespace vt
