/*
 * Holds the shared course of an organ: cells register, a life change recomputes the health, and
 * the health's band decides on notices, darkening and defeat. Separately, a clock revives one dead
 * cell per period. Derived controllers steer this through the profile and the overridable hooks.
 */
#include "body/Organcontroller.h"

#include <algorithm>

#include "body/Baseorgancell.h"
#include "body/Organsignals.h"
#include "platform/core/Engine.h"

void Organcontroller::injectLivercells(vt::GameObject* obj) {
  if (obj == nullptr) return;
  organcells_.emplace_back(obj);
}

int Organcontroller::recomputeHealthdegree(int alive) {
  const int count = std::max<int>(1, static_cast<int>(organcells_.size()));
  const float health = static_cast<float>(alive) / static_cast<float>(count);
  // The new health is stored before the hook runs, so the hook can read it. With 3 living of 4 it
  // is 0.75; a second call with the same numbers does nothing.
  if (health != health_degree) {
    health_degree = health;
    onHealthdegreeChanged();
  }
  return count;
}

void Organcontroller::calculateLungcellCounts() {
  if (profile_.alivecounter) cellcounts = recomputeHealthdegree(*profile_.alivecounter);
}

void Organcontroller::evaluateBands(float health) {
  const Symptomband* band = Symptomband::find(profile_.bands, health);
  if (band == nullptr) return;
  vt::GameObject* notices = noticebox.get();
  // Decided before the flag is set, or the first visit would be silenced too. The effects after
  // the posting block still apply on later visits.
  const bool post = !band->has(Symptomband::Firsttimeonly) || !hasgenerateHematemesis;
  if (band->has(Symptomband::Firsttimeonly)) hasgenerateHematemesis = true;
  if (post) {
    if (band->has(Symptomband::Clear)) Organsignals::clear(notices, organindex);
    for (std::string_view key : band->keys) Organsignals::add(notices, key, organindex);
    if (band->has(Symptomband::Coma)) {
      Organsignals::post(notices, "add", Organsignals::comanotice(), organindex);
    }
  }
  if (band->has(Symptomband::Stopdivision)) candivision = false;
  if (band->has(Symptomband::Darken)) Organsignals::darken(imgcomp.get(), health);
  if (band->has(Symptomband::Special)) specialAction(*band);
  // The band alone is not enough: in (0.1, 0.2], 0.18 does not bring defeat but 0.15 does.
  if (band->has(Symptomband::Defeat) && health <= 0.15f) {
    Organsignals::defeat(currentcanvas.get(), diepanel, diecause());
  }
}

void Organcontroller::update() { regenerate(vt::Engine::current().time().deltaTime); }

void Organcontroller::regenerate(float deltaTime) {
  regeneratecircle += deltaTime;
  if (regeneratecircle < kRegenerationSeconds) return;
  // The clock restarts even when regeneration is barred, and `onRegenerationPeriod` still runs.
  regeneratecircle = 0.0f;
  if (mayRegenerate()) {
    for (const vt::Ref<vt::GameObject>& ref : organcells_) {
      vt::GameObject* cell = ref.get();
      const Baseorgancell* life = cell ? cell->getComponent<Baseorgancell>() : nullptr;
      if (life && life->iskilled) {
        revive(*cell);
        break;
      }
    }
  }
  onRegenerationPeriod();
}

void Organcontroller::revive(vt::GameObject& cell) {
  if (auto* life = cell.getComponent<Baseorgancell>()) life->lifeController(false, "");
}
