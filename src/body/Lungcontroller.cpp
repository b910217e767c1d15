/*
 * Tracks one lung's own living cells and picture, and passes each life change on to the
 * `Lungmanager` above it, which judges both lungs together.
 */
#include "body/Lungcontroller.h"

#include "body/Baseorgancell.h"
#include "body/Lungcellstatus.h"
#include "body/Lungmanager.h"
#include "body/Organsignals.h"

Lungmanager* Lungcontroller::manager() const {
  vt::GameObject* lungs = gameObject().parent();
  return lungs ? lungs->getComponent<Lungmanager>() : nullptr;
}

void Lungcontroller::injectLivercells(vt::GameObject* obj) {
  if (obj == nullptr) return;
  Organcontroller::injectLivercells(obj);
  lungcellconuts = static_cast<int>(lungcelllist.size());
  const Baseorgancell* life = obj->getComponent<Baseorgancell>();
  if (life && !life->iskilled) ++alivecellcounts;
}

// Counts the list afresh because this lung's profile has no alive counter, which would make the
// base version do nothing.
void Lungcontroller::calculateLungcellCounts() {
  alivecellcounts = 0;
  for (const vt::Ref<vt::GameObject>& cell : lungcelllist) {
    const Baseorgancell* life = cell ? cell->getComponent<Baseorgancell>() : nullptr;
    if (life && !life->iskilled) ++alivecellcounts;
  }
  // The manager goes first, so the shared bands, and with them `candivision`, are up to date
  // before this lung's own fraction changes.
  if (Lungmanager* lungs = manager()) lungs->calculateHealthdegree();
  lungcellconuts = recomputeHealthdegree(alivecellcounts);
}

void Lungcontroller::onHealthdegreeChanged() {
  if (health_degree > 0.1f && health_degree <= 0.2f) {
    Organsignals::darken(imgcomp.get(), health_degree);
  }
}

bool Lungcontroller::mayRegenerate() const {
  const Lungmanager* lungs = manager();
  // A lung without a manager has nothing to stop it and keeps regenerating.
  return lungs == nullptr || lungs->candivision;
}

void Lungcontroller::revive(vt::GameObject& cell) {
  if (auto* status = cell.getComponent<Lungcellstatus>()) status->reBorn();
}
