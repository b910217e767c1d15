/*
 * Moves a shot in a straight line, tests what it touches and removes it. `start` hangs it under
 * the container, then `initSpeed` fixes the velocity and arms the timed `Die`; `update` applies
 * that velocity. A touch is judged first as an organ cell, then as an immune cell.
 */
#include "pathogens/Bacteriabullet.h"

#include <cctype>
#include <cmath>

#include "body/Baseorgancell.h"
#include "core/Finder.h"
#include "core/Identifiers.h"
#include "core/Immunecamp.h"
#include "pathogens/Baseantiprt.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"

void Bacteriabullet::start() {
  if (vt::GameObject* container = Finder::Setantigen()) gameObject().setParent(container, true);
  initSpeed();
}

void Bacteriabullet::initSpeed() {
  vt::Random& random = vt::Engine::current().random();
  float d1 = random.value();
  float d2 = random.value();
  float d3 = random.value();
  // The angle covers a quarter turn and the two signs choose the quadrant, so the length stays
  // `speed`. Draws 0.7, 0.2 and 0.5 give signs + and -, angle 0.785 and velocity (0.424, -0.424).
  float a = d3 * 1.5707964f;
  float sx = d1 >= 0.5f ? 1.0f : -1.0f;
  float sy = d2 >= 0.5f ? 1.0f : -1.0f;
  velocity = {sx * std::cos(a) * speed, sy * std::sin(a) * speed, 0.0f};
  invoke("Die", lifetime, [this] { Die(); });
}

void Bacteriabullet::update() {
  float dt = vt::Engine::current().time().deltaTime;
  vt::Vec3 at = transform().position();
  transform().setPosition({at.x + velocity.x * dt, at.y + velocity.y * dt, at.z});
}

void Bacteriabullet::Die() { vt::Engine::current().destroy(&gameObject()); }

std::string_view Bacteriabullet::leadingLetters(std::string_view name) {
  size_t n = 0;
  while (n < name.size() && std::isalpha(static_cast<unsigned char>(name[n]))) ++n;
  return name.substr(0, n);
}

// For "heartcell12" the letters "heartcell" must occur in the shooter's `aooctype`. A shooter that
// is gone or not aooc gives no match.
bool Bacteriabullet::aoocMatch(const vt::GameObject& other) const {
  vt::GameObject* shooter = gun.get();
  Baseantiprt* b = shooter ? shooter->getComponent<Baseantiprt>() : nullptr;
  if (!b || b->varitiontype != Identifiers::aooc) return false;
  return b->aooctype.find(leadingLetters(other.name())) != std::string::npos;
}

void Bacteriabullet::onTriggerEnter2D(vt::Collider2D& other) {
  // Keeps a shot that is already spent from acting on a further contact.
  if (isDestroyed() || other.isDestroyed() || other.gameObject().isDestroyed()) return;
  vt::GameObject& target = other.gameObject();
  bool organ = homeOrganMatch(target) || aoocMatch(target);
  Baseorgancell* cell = organ ? target.getComponent<Baseorgancell>() : nullptr;
  vt::Engine& engine = vt::Engine::current();
  if (cell) {
    // A dead cell does not stop the shot.
    if (cell->iskilled) return;
    cell->lifeController(true, "bybullet");
    engine.destroy(&gameObject());
    return;
  }
  // The shot ends on an immune cell even when the parent has no `Immunecamp`.
  if (target.compareTag("cells")) {
    vt::GameObject* camp = target.parent();
    if (Immunecamp* table = camp ? camp->getComponent<Immunecamp>() : nullptr) {
      table->removeTheCell(&target);
    }
    engine.destroy(&gameObject());
  }
}
