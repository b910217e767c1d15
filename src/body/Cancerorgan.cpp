/*
 * Adds defeat and cancer seeding to an organ. A special band opens the chance, regeneration
 * periods then try a draw while the battle welcomes it, and the first placement ends the seeding.
 */
#include "body/Cancerorgan.h"

#include "body/Organsignals.h"
#include "core/Finder.h"
#include "platform/core/Engine.h"

void Cancerorgan::start() {
  vt::Engine& engine = vt::Engine::current();
  if (cancerprefab == nullptr) cancerprefab = engine.resources().findTemplate("cancer");
  if (!antigencontainer) antigencontainer = Finder::findByPath("antigen");
}

void Cancerorgan::onHealthdegreeChanged() {
  evaluateBands(health_degree);
  // The limit is strict: a health of exactly 0.1 is not yet a defeat.
  if (health_degree < 0.1f) Organsignals::defeat(currentcanvas.get(), diepanel, diecause());
}

void Cancerorgan::specialAction(const Symptomband& /*band*/) { chancetogenerateCancercell = true; }

vt::GameObject* Cancerorgan::generateCancercell() {
  if (!chancetogenerateCancercell || hasgeratecancell || cancerprefab == nullptr) return nullptr;
  vt::Engine& engine = vt::Engine::current();
  if (engine.random().value() <= kCancerDraw) return nullptr;
  const CellList& list = cells();
  if (list.empty()) return nullptr;
  const auto pick = static_cast<size_t>(engine.random().range(0, static_cast<int>(list.size())));
  vt::GameObject* host = list[pick].get();
  vt::GameObject* container = antigencontainer.get();
  if (host == nullptr || container == nullptr) return nullptr;
  // Set only once host and container are known, so a failed try leaves the organ free to seed
  // later.
  hasgeratecancell = true;
  vt::GameObject& cancer = engine.instantiate(*cancerprefab, container);
  vt::Vec3 at = host->transform().position();
  // Takes x and y from the host but keeps the new object's own z.
  cancer.transform().setPosition({at.x, at.y, cancer.transform().position().z});
  if (oncancercell) oncancercell(cancer);
  return &cancer;
}

void Cancerorgan::onRegenerationPeriod() {
  if (cancerwelcome && cancerwelcome()) generateCancercell();
}
