/*
 * Moves a band upwards frame by frame and kills living brain cells as their colliders enter its
 * trigger.
 */
#include "body/Killercontroller.h"

#include "body/Baseorgancell.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"

void Killercontroller::update() {
  if (!startmove) return;
  vt::Vec3 at = transform().position();
  at.y += speed * vt::Engine::current().time().deltaTime;
  transform().setPosition(at);
}

void Killercontroller::onTriggerEnter2D(vt::Collider2D& other) {
  vt::GameObject& cell = other.gameObject();
  // A negative index means the tag is not a brain tag, so other objects pass through unharmed.
  if (Baseorgancell::celltypeindex(cell.tag()) < 0) return;
  Baseorgancell* life = cell.getComponent<Baseorgancell>();
  if (life && !life->iskilled) life->lifeController(true, "");
}

void Killercontroller::stopDamage() {
  transform().setPosition(kStartposition);
  speed = kSpeed;
  startmove = false;
}
