/*
 * Lets the player select a cell with one press and move it with a later press on empty space. The
 * first selection also gives its body a single vertical push.
 */
#include "immune/mcell.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"

namespace {
// Physics step of the engine, seconds of scaled time.
constexpr float kPhysicsStep = 0.02f;
}  // namespace

void mcell::start() { mcellrgd = gameObject().getComponent<vt::Rigidbody2D>(); }

void mcell::update() {
  vt::Engine& engine = vt::Engine::current();
  vt::Input* input = engine.findService<vt::Input>();
  vt::Camera* camera = vt::Camera::main();
  vt::PhysicsWorld* world = engine.findService<vt::PhysicsWorld>();
  if (input && camera && world && input->pointerPressed()) {
    vt::Vec2 screen = input->pointerPosition();
    vt::Vec3 at = camera->screenToWorld({screen.x, screen.y, 0.0f});
    if (vt::Collider2D* hit = world->overlapPoint({at.x, at.y})) {
      // Compares names, not objects, so pressing a namesake selects this cell too.
      if (hit->gameObject().name() == gameObject().name()) isselected = true;
    } else if (isselected) {
      transform().setPosition({at.x, at.y, 0.0f});
    }
  }
  if (isselected && !mark) {
    // `mark` limits the push to one time.
    mark = true;
    if (vt::Rigidbody2D* body = mcellrgd.get()) {
      // Horizontal speed is kept; a `traction` of 50 sets the vertical speed to 1.
      body->velocity = {body->velocity.x, traction * kPhysicsStep};
    }
  }
}
