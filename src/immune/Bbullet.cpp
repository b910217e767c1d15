/*
 * Steers a projectile straight at one target each frame and passes the kill on when it touches it.
 * The firing side sets `targets` and `existedtarget`; the flag tells a target that has gone, which
 * ends the projectile, from one not yet handed over, which makes it wait. Loss, contact and the
 * end of `lifespan` all lead to `DestroySelf()`.
 */
#include "immune/Bbullet.h"

#include <cmath>

#include "core/Finder.h"
#include "immune/ImmuneAudio.h"
#include "immune/Specificcellfunction.h"
#include "pathogens/Antigenmind.h"
#include "pathogens/Baseantiprt.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"

void Bbullet::start() {
  audio = ImmuneAudio::playPiece(gameObject(), "tbcellsource");
  atgmd = Finder::Setantigen();
  mind = Finder::Setatgmind();
  invoke("DestroySelf", lifespan, [this] { DestroySelf(); });
}

Antigenmind* Bbullet::commander() {
  if (!mind) mind = Finder::Setatgmind();
  return mind.get();
}

void Bbullet::update() {
  vt::GameObject* target = targets.get();
  if (!target || !target->activeInHierarchy()) {
    if (existedtarget) DestroySelf();
    return;
  }
  vt::GameObject* parent = gameObject().parent();
  if (Specificcellfunction* owner =
          parent ? parent->getComponent<Specificcellfunction>() : nullptr) {
    // Recomputed only when the cell's rate changes: with a base of 0.5, a rate of 2 gives a speed
    // of 1.
    if (owner->speedrate != cacheparentspeedrate) {
      cacheparentspeedrate = owner->speedrate;
      speed = cacheparentspeedrate * STANDARDSPEED;
    }
  }
  float dt = vt::Engine::current().time().deltaTime;
  changecirle += dt;
  vt::Vec3 at = transform().position();
  vt::Vec3 to = target->transform().position();
  float dx = to.x - at.x;
  float dy = to.y - at.y;
  float length = std::sqrt(dx * dx + dy * dy);
  // On top of the target there is no direction left, and dividing by the length would blow up.
  if (length <= 0.00001f) return;
  // The share of the remaining way covered this frame: speed 0.5, 0.02 s and distance 2 give
  // 0.005, a move of 0.01 units.
  float step = speed * dt / length;
  transform().setPosition({at.x + dx * step, at.y + dy * step, at.z});
}

void Bbullet::onTriggerEnter2D(vt::Collider2D& other) {
  if (other.isDestroyed()) return;
  vt::GameObject* target = targets.get();
  if (!target || &other.gameObject() != target || !target->activeInHierarchy()) return;
  killTarget(*target);
  invoke("DestroySelf", 0.1f, [this] { DestroySelf(); });
}

void Bbullet::killTarget(vt::GameObject& target) {
  if (Antigenmind* commanderof = commander()) commanderof->killAntigen(&target, "");
}

bool Bbullet::clearsMark(const vt::GameObject&) const { return true; }

void Bbullet::DestroySelf() {
  // The contact and lifespan calls can both be pending, so a later one must find nothing to do.
  if (isDestroyed()) return;
  vt::GameObject* target = targets.get();
  if (target && target->activeInHierarchy() && clearsMark(*target)) {
    // A target that lives on must not stay marked by a projectile that no longer exists.
    if (Baseantiprt* b = target->getComponent<Baseantiprt>()) b->markedbytb = false;
  }
  vt::Engine::current().destroy(&gameObject());
}
