/*
 * Holds the first pathogen it hits in place for a while, then kills it. onTriggerEnter2D stops and
 * freezes the target and schedules Die, which kills through the commander and ends the bullet; a
 * timer from start ends it after lifespan in any case. onDestroy undoes the freeze when killed_ is
 * not set.
 */
#include "immune/Nkillbullet.h"

#include "core/Finder.h"
#include "core/Identifiers.h"
#include "immune/ImmuneAudio.h"
#include "immune/ImmuneTargets.h"
#include "pathogens/Antigenmind.h"
#include "pathogens/Baseantiprt.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/path/PathAgent.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

void Nkillbullet::start() {
  audio = ImmuneAudio::playPiece(gameObject(), "ncellsource");
  atgmd = Finder::Setantigen();
  mind = Finder::Setatgmind();
  anin = gameObject().getComponent<vt::Animator>();
  invoke("DestroySelf", lifespan, [this] { DestroySelf(); });
}

void Nkillbullet::update() {
  float rate = ImmuneTargets::parentSpeedRate(gameObject());
  // A rate of 0 is left out because of the division below; a rate of 2 gives a freezintime of 0.5
  // and so halves the hold.
  if (rate != cacheparentspeedrate && rate > 0.0f) {
    cacheparentspeedrate = rate;
    freezintime = 1.0f / rate;
  }
}

void Nkillbullet::onTriggerEnter2D(vt::Collider2D& other) {
  if (thegb || other.isDestroyed()) return;
  vt::GameObject& target = other.gameObject();
  if (!target.compareTag(Identifiers::tagvirus)) return;
  thegb = &target;
  antiname = target.name();
  vt::Rigidbody2D* body = target.getComponent<vt::Rigidbody2D>();
  // Without a body nothing can be frozen and Die is not scheduled, so the bullet ends through
  // lifespan.
  if (!body) return;
  if (vt::PathAgent* agent = target.getComponent<vt::PathAgent>()) agent->maxSpeed = 0.0f;
  body->freezePosition(true);
  // The delay is fixed at the hit; later changes of the rate do not alter it.
  invoke("Die", normalft * freezintime, [this] { Die(); });
}

void Nkillbullet::Die() {
  vt::GameObject* caught = thegb.get();
  if (caught && caught->activeInHierarchy()) {
    if (!mind) mind = Finder::Setatgmind();
    if (Antigenmind* commander = mind.get()) {
      // Set only when a commander is there; without one, onDestroy lets the pathogen move again.
      killed_ = true;
      commander->killAntigen(caught, "");
    }
  }
  DestroySelf();
}

void Nkillbullet::DestroySelf() {
  if (!isDestroyed()) vt::Engine::current().destroy(&gameObject());
}

void Nkillbullet::onDestroy() {
  vt::GameObject* caught = thegb.get();
  if (killed_ || !caught || !caught->activeInHierarchy()) return;
  vt::Rigidbody2D* body = caught->getComponent<vt::Rigidbody2D>();
  if (!body || !body->positionFrozen()) return;
  body->freezePositionX = body->freezePositionY = false;
  Baseantiprt* b = caught->getComponent<Baseantiprt>();
  vt::PathAgent* agent = caught->getComponent<vt::PathAgent>();
  // The hit set maxSpeed to 0, so it is restored from STATICMAXSPEED, or from basespeed when that
  // is not positive.
  if (b && agent)
    agent->maxSpeed = b->STATICMAXSPEED > 0.0f ? b->STATICMAXSPEED : Baseantiprt::basespeed;
}
