/*
 * Derives a heart rate from the organ's health, lets medicines override it, and turns a rate held
 * too long outside its limits into an arrest. A health change sets the rate at once through
 * `onHealthdegreeChanged`, while `update` reapplies the medicines and checks the clocks each
 * frame. Both paths share `currentheartrate`, where 0 means stopped and blocks the health formula.
 */
#include "body/heartcontroller.h"

#include <vector>

#include "body/Bodycontroller.h"
#include "body/Killercontroller.h"
#include "core/Finder.h"
#include "core/Globaldatas.h"
#include "platform/core/Engine.h"

namespace {
using B = Symptomband;
// An edge belongs to the lower band: 0.8 falls in the one from 0.6 to 0.8. At 0.1 or below no band
// matches, so nothing runs.
const std::vector<Symptomband> kBands{
    {0.9f, 1.0f, B::Clear, {}},
    {0.8f, 0.9f, B::Clear, {"Chest tightness"}},
    {0.6f, 0.8f, B::Clear, {"Coungh", "Shortness of breath"}},
    {0.4f, 0.6f, B::Clear, {"Shortness of breath", "premature beat"}},
    {0.3f, 0.4f, B::Clear, {"Tachycardia"}},
    {0.2f, 0.3f, B::Clear | B::Stopdivision, {"dyspnea", "edema"}},
    {0.1f, 0.2f, B::Clear | B::Coma | B::Darken | B::Defeat, {}},
};
}  // namespace

heartcontroller::heartcontroller()
    : Organcontroller(2, {kBands, "器官触发者心脏", &Globaldatas::aliveheartCellCounts}) {}

double heartcontroller::now() const { return vt::Engine::current().time().time; }

void heartcontroller::start() {
  thekiller = Finder::findByPath("Killer");
  thekiller2 = Finder::findByPath("Killer2");
  if (thekiller) thekiller->setActive(false);
  if (thekiller2) thekiller2->setActive(false);
  if (!anim) anim = gameObject().getComponent<vt::Animator>();
  if (currentcanvas) bcer = currentcanvas->getComponent<Bodycontroller>();
  if (bcer) bcer->killer = thekiller;
}

void heartcontroller::onHealthdegreeChanged() {
  evaluateBands(health_degree);
  heartrateInfluenceFunc();
}

void heartcontroller::setBeat(float onspeed, float statelyspeed) {
  if (!anim) return;
  anim->setFloat("beat_on_speed", onspeed);
  anim->setFloat("beat_stately_speed", statelyspeed);
}

void heartcontroller::heartrateInfluenceFunc() {
  const float h = health_degree;
  double period = 1.0;
  if (h > 0.7f && h <= 1.0f) {
    // The beat takes 1 s at health 1 (0.4 + 0.5 / 0.833, so 60 a minute) and shortens to 0.45 s at
    // 0.7, the value the next range keeps.
    const double stately = -30.55555 * h + 31.388885;
    setBeat(1.25f, static_cast<float>(stately));
    period = 0.5 / 1.25 + 0.5 / stately;
  } else if (h > 0.6f && h <= 0.7f) {
    period = 0.45;
  } else if (h > 0.3f && h <= 0.6f) {
    // Falls from 60 beats a minute at 0.6 (0.5 + 0.5 / 1) to 30 at 0.3 (0.5 + 0.5 / 0.333).
    const double stately = 2.22222 * h - 0.33333;
    setBeat(1.0f, static_cast<float>(stately));
    period = 0.5 + 0.5 / stately;
  }
  if (currentheartrate != 0.0f) {
    currentheartrate = h > 0.2f && h <= 0.3f ? 30.0f : static_cast<float>(60.0 / period);
  }
  handleMediEffect(false);
  reportRate();
  checkOverload();
}

bool heartcontroller::medicineActive(std::string_view name) const {
  return bcer && bcer->isMedicineActive(name);
}

void heartcontroller::handleMediEffect(bool needcaloverload) {
  if (medicineActive("Betaloc")) {
    if (currentheartrate >= 60.0f) currentheartrate = 60.0f;
  } else if (medicineActive("Epinephrine")) {
    if (currentheartrate == 0.0f) {
      currentheartrate = 130.0f;
      // The overload flag is still set from the arrest, so `checkOverload` would not restart this
      // clock and `update` would stop the heart again at once.
      startoverloadtime = now();
    } else if (currentheartrate >= 60.0f) {
      currentheartrate = 130.0f;
    }
  }
  const float r = currentheartrate;
  if (r >= 60.0f) {
    // Solves 60 / r = 0.5 / 1.25 + 0.5 / s for s: a rate of 130 gives 650 / 80 = 8.125. The
    // divisor reaches zero at 150, above the 133 that the health formula can yield.
    setBeat(1.25f, 5.0f * r / (600.0f - 4.0f * r));
  } else if (r > 0.0f) {
    setBeat(1.0f, r / (120.0f - r));
  }
  if (anim) anim->speed = r > 0.0f ? 1.0f : 0.0f;
  if (needcaloverload) checkOverload();
}

void heartcontroller::checkOverload() {
  if (currentheartrate <= 40.0f || currentheartrate >= 130.0f) {
    if (!isOverload) {
      isOverload = true;
      startoverloadtime = now();
    }
  } else {
    isOverload = false;
  }
}

float heartcontroller::beatperiod(float rate) { return rate > 0.0f ? 60.0f / rate : 0.0f; }

void heartcontroller::reportRate() {
  if (bcer) bcer->setStateValue("heartbeat", currentheartrate, "normal");
}

void heartcontroller::update() {
  regenerate(vt::Engine::current().time().deltaTime);

  handleMediEffect(true);
  reportRate();
  if (isOverload && now() - startoverloadtime > kOverloadSeconds) {
    // A rate of 0 keeps the overload flag set, so the stop holds on later frames; `isstopbeat`
    // keeps the arrest's start time from moving.
    currentheartrate = 0.0f;
    if (!isstopbeat) {
      isstopbeat = true;
      startCardiacarresttime = now();
    }
    reportRate();
    if (anim) anim->speed = 0.0f;
  } else {
    isstopbeat = false;
  }

  vt::GameObject* band = thekiller2.get();
  if (band == nullptr) return;
  if (isstopbeat && now() - startCardiacarresttime > kArrestSeconds) {
    // A band that is already active is left alone, so its sweep is not restarted every frame.
    if (!band->activeSelf()) {
      band->setActive(true);
      if (auto* killer = band->getComponent<Killercontroller>()) killer->startmove = true;
    }
  } else if (!isstopbeat && band->activeSelf()) {
    band->setActive(false);
    if (auto* killer = band->getComponent<Killercontroller>()) killer->stopDamage();
  }
}
