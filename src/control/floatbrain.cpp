/*
 * Turns a pointer press into a world point, asks the physics world what lies there, and toggles
 * the enlarged view tied to this object's name when the hit carries the same name.
 */
#include "control/floatbrain.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"

void floatbrain::update() { regsterClicks(); }

void floatbrain::regsterClicks() {
  vt::Engine& engine = vt::Engine::current();
  const vt::Input& input = engine.service<vt::Input>();
  // The game's pointer view: a press that began on the HUD never reaches the map.
  if (!input.pointerPressed()) return;
  vt::Camera* camera = vt::Camera::main();
  if (!camera) return;
  vt::Vec2 screen = input.pointerPosition();
  vt::Vec3 world = camera->screenToWorld({screen.x, screen.y, 0.0f});
  vt::Collider2D* hit = engine.service<vt::PhysicsWorld>().overlapPoint({world.x, world.y});
  // Objects are matched by name, so a hit on another object with the same name also counts as a
  // tap here.
  if (hit && hit->gameObject().name() == gameObject().name()) handleClick();
}

void floatbrain::handleClick() {
  if (name() == "brain") {
    if (!thefloatbrain) return;
    bool wasShown = thefloatbrain->activeSelf();
    thefloatbrain->setActive(!wasShown);
    // wasShown is the state before the toggle, so opening the brain hides the display and closing
    // it brings the display back.
    hiddenUiShow(wasShown);
  } else if (name() == "lymphs_small") {
    if (lymphs_big) lymphs_big->setActive(!lymphs_big->activeSelf());
  }
}

void floatbrain::hiddenUiShow(bool show) {
  if (thestatecanvas) thestatecanvas->setActive(show);
}
