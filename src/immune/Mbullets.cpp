/*
 * Grabs a pathogen on contact, carries it at the tentacle's tip and kills it when the animation
 * reports the return. onTriggerEnter2D fills thegb and marks the pathogen, update moves it each
 * frame, and handleAntennaReturnsfalse sets haskilloption and calls killerAnti. Two timers lead to
 * lateReleaseConstrain, one from start and one from the return; onDestroy then frees a pathogen
 * whose kill has not begun.
 */
#include "immune/Mbullets.h"

#include <cmath>

#include "core/Finder.h"
#include "core/Identifiers.h"
#include "immune/ImmuneAudio.h"
#include "immune/ImmuneTargets.h"
#include "immune/Immuneselection.h"
#include "immune/Specificcellfunction.h"
#include "pathogens/Antigenmind.h"
#include "pathogens/Baseantiprt.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"

void Mbullets::start() {
  audio = ImmuneAudio::playPiece(gameObject(), "mdcellsource");
  atgmd = Finder::Setantigen();
  mind = Finder::Setatgmind();
  anin = gameObject().getComponent<vt::Animator>();
  invoke("lateReleaseConstrain", releasetime, [this] { lateReleaseConstrain(); });
}

void Mbullets::onTriggerEnter2D(vt::Collider2D& other) {
  if (thegb || other.isDestroyed()) return;
  vt::GameObject& target = other.gameObject();
  if (!target.compareTag(Identifiers::tagvirus)) return;
  Baseantiprt* b = target.getComponent<Baseantiprt>();
  // A nonzero mark means the pathogen is already taken, so two tentacles do not pull at the same
  // one.
  if (!b || b->mcellmarkedid != 0) return;
  vt::GameObject* cell = gameObject().parent();
  thegb = &target;
  b->mcellmarkedid = cell ? cell->instanceId() : gameObject().instanceId();
}

vt::Vec3 Mbullets::tip() const {
  vt::Vec3 at = transform().position();
  float r = transform().rotation() * 3.1415925f / 180.0f;
  // At local scale 1 and rotation 0 the tip lies 1.3986 * 0.2 = 0.27972 to the right of the base;
  // at rotation 90 it lies as far above it.
  float reach = transform().localScale().x * tiplength * 0.2f;
  return {at.x + std::cos(r) * reach, at.y + std::sin(r) * reach, 0.0f};
}

void Mbullets::update() {
  float rate = ImmuneTargets::parentSpeedRate(gameObject());
  if (rate != cacheparentspeedrate) {
    cacheparentspeedrate = rate;
    if (vt::Animator* animator = anin.get()) animator->speed = rate;
  }
  vt::GameObject* held = thegb.get();
  if (!held || haskilloption || !held->activeInHierarchy() ||
      !held->compareTag(Identifiers::tagvirus)) {
    return;
  }
  ImmuneTargets::setColliderEnabled(*held, false);
  if (Baseantiprt* b = held->getComponent<Baseantiprt>()) b->positionSetter(tip(), "tentacle");
}

void Mbullets::onAnimationEvent(std::string_view function, float) {
  if (function == "handleAntennaReturnsfalse") handleAntennaReturnsfalse();
}

void Mbullets::handleAntennaReturnsfalse() {
  vt::GameObject* held = thegb.get();
  if (held && held->activeInHierarchy()) {
    // Set before the kill so that update stops moving the pathogen and onDestroy does not release
    // it.
    haskilloption = true;
    killerAnti();
  }
  invoke("lateReleaseConstrain", 0.2f, [this] { lateReleaseConstrain(); });
}

void Mbullets::killerAnti() {
  vt::GameObject* held = thegb.get();
  if (!held) return;
  // The tutorial's first macrophage reports its first kill through its selection component.
  vt::GameObject* cell = gameObject().parent();
  // Told before the kill, while the pathogen is still active.
  if (Immuneselection* selection = cell ? cell->getComponent<Immuneselection>() : nullptr) {
    selection->killingPathogen(held);
  }
  if (!mind) mind = Finder::Setatgmind();
  if (Antigenmind* commander = mind.get()) commander->killAntigen(held, "");
}

void Mbullets::lateReleaseConstrain() {
  // Both the 3 s timer and the 0.2 s one can end up here, so a second call must not destroy again.
  if (!isDestroyed()) vt::Engine::current().destroy(&gameObject());
}

void Mbullets::onDestroy() {
  vt::GameObject* held = thegb.get();
  if (!held || !held->activeInHierarchy() || haskilloption) return;
  if (Baseantiprt* b = held->getComponent<Baseantiprt>()) b->mcellmarkedid = 0;
  ImmuneTargets::setColliderEnabled(*held, true);
}
