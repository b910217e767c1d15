/*
 * Moves a dendritic cell's antenna through its strike, driven by animation events. Each
 * handleBulletpositions event carries a stretch value by which the held pathogen is dragged along
 * or let go; a value of -1 or less leads to handleAntennaReturnsfalse, which kills and starts a
 * 0.2 s timer. lateReleaseConstrain then reports antiname to the parent cell and destroys the
 * antenna, and onDestroy releases what is still held.
 */
#include "immune/Dcellbullets.h"

#include <cmath>

#include "core/Finder.h"
#include "immune/Cellpropertys.h"
#include "immune/Dcellspciialfn.h"
#include "immune/ImmuneAudio.h"
#include "immune/ImmuneTargets.h"
#include "pathogens/Antigenmind.h"
#include "pathogens/Baseantiprt.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"

void Dcellbullets::start() {
  audio = ImmuneAudio::playPiece(gameObject(), "mdcellsource");
  atgmd = Finder::Setantigen();
  mind = Finder::Setatgmind();
  anin = gameObject().getComponent<vt::Animator>();
  if (vt::Animator* animator = anin.get()) animator->speed = BASESPEED;
}

void Dcellbullets::setAnimationFaster() {
  float rate = ImmuneTargets::parentSpeedRate(gameObject());
  if (rate == cacheparentspeedrate) return;
  cacheparentspeedrate = rate;
  if (vt::Animator* animator = anin.get()) animator->speed = rate * BASESPEED;
}

void Dcellbullets::onAnimationEvent(std::string_view function, float parameter) {
  if (function == "handleBulletpositions") handleBulletpositions(parameter);
}

void Dcellbullets::handleBulletpositions(float num) {
  vt::GameObject* held = thegb.get();
  if (held && held->activeInHierarchy() && !haskilloption) {
    vt::Vec3 at = transform().position();
    vt::Vec3 p = held->transform().position();
    float dx = p.x - at.x;
    float dy = p.y - at.y;
    float d2 = dx * dx + dy * dy;
    float f = Cellpropertys::dendritic.firedistance;
    // Compares squares, so no root is needed: with f about 1.35 the limit is 1.8225 * 0.06 =
    // 0.109, a distance of about 0.33.
    if (f * f * 0.06f >= d2) {
      ImmuneTargets::setColliderEnabled(*held, false);
      // Positive values are the stretch itself; values from 0 down to -1 count the way back. So
      // -0.25 gives 0.75 and r = 0.75 * 1.35 * 0.2 = 0.2025, while -1 gives 0.
      float r = (num <= 0.0f ? num + 1.0f : num) * f * 0.2f;
      float angle = transform().rotation() * 3.1415925f / 180.0f;
      vt::Vec3 tip{at.x + r * std::cos(angle), at.y + r * std::sin(angle), at.z};
      const std::string clip = anin ? anin->currentClipName() : std::string();
      // While "long" plays, the pathogen stays put until the tip gets to it: at distance 0.135
      // that takes a stretch of 0.135 / 0.27 = 0.5. In other clips it follows at once.
      bool reached = clip != "long" || num >= std::sqrt(d2) / (f * 0.2f);
      if (reached) {
        if (Baseantiprt* b = held->getComponent<Baseantiprt>()) b->positionSetter(tip, "antenna");
      }
    } else {
      ImmuneTargets::setColliderEnabled(*held, true);
      thegb = nullptr;
    }
  }
  if (num <= -1.0f) handleAntennaReturnsfalse();
}

void Dcellbullets::handleAntennaReturnsfalse() {
  // Another event during the 0.2 s wait would otherwise repeat the kill and start a second timer.
  if (returned_) return;
  returned_ = true;
  vt::GameObject* held = thegb.get();
  if (held && held->activeInHierarchy()) {
    Baseantiprt* b = held->getComponent<Baseantiprt>();
    // The key is built before the kill, while the pathogen's name and variation can still be read.
    antiname = held->name() + "+" + (b ? b->varitiontype : std::string());
    haskilloption = true;
    if (!mind) mind = Finder::Setatgmind();
    if (Antigenmind* commander = mind.get()) commander->killAntigen(held, "");
  }
  invoke("lateReleaseConstrain", 0.2f, [this] { lateReleaseConstrain(); });
}

void Dcellbullets::lateReleaseConstrain() {
  vt::GameObject* held = thegb.get();
  if (held && held->activeInHierarchy()) ImmuneTargets::setColliderEnabled(*held, true);
  vt::GameObject* cell = gameObject().parent();
  if (Dcellspciialfn* dendritic = cell ? cell->getComponent<Dcellspciialfn>() : nullptr) {
    dendritic->startCaptureMHCmolecule(antiname);
  }
  vt::Engine::current().destroy(&gameObject());
}

void Dcellbullets::onDestroy() {
  vt::GameObject* held = thegb.get();
  if (!held) return;
  if (Baseantiprt* b = held->getComponent<Baseantiprt>()) b->mcellmarkedid = 0;
  ImmuneTargets::setColliderEnabled(*held, true);
}
