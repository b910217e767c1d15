/*
 * Collects the living cells that come within a long press's circle and hands them to Thecelltable
 * as the selection. simulateTrigger adds new catches to cellllistdic and caught_, and
 * handleInRange copies caught_ into imcelllist and passes it on; Clear empties all three.
 */
#include "control/Toucher.h"

#include "control/Thecelltable.h"
#include "core/Finder.h"
#include "core/utils.h"
#include "platform/physics/Collider2D.h"

void Toucher::start() {
  for (vt::Collider2D* area : gameObject().getComponents<vt::Collider2D>()) area->setEnabled(false);
  table();
}

Thecelltable* Toucher::table() {
  if (!tctb) {
    vt::GameObject* manager = immunemanager.get();
    tctb = manager ? manager->getComponent<Thecelltable>() : Finder::Settctb();
  }
  return tctb.get();
}

void Toucher::Clear(bool needclearbefore) {
  imcelllist.clear();
  cellllistdic.clear();
  caught_.clear();
  if (!needclearbefore) return;
  // imcelllist is empty by now, so this deselects every listed cell.
  if (Thecelltable* cells = table()) cells->HandleImmuneCellSelect(imcelllist);
}

void Toucher::simulateTrigger(float distense) {
  if (!isworking) return;
  Thecelltable* cells = table();
  if (!cells) return;
  vt::Vec3 centre = transform().position();
  float reach = distense * distense;
  bool added = false;
  for (const vt::Ref<vt::GameObject>& ref : cells->aliveimcelllist) {
    vt::GameObject* cell = ref.get();
    if (!cell) continue;
    vt::Vec3 at = cell->transform().position();
    if (reach < utils::distanceCalculate(at.x - centre.x, at.y - centre.y)) continue;
    // A known id is refused here, so a cell that leaves the circle stays caught.
    if (!cellllistdic.emplace(cell->instanceId(), ref).second) continue;
    caught_.push_back(ref);
    added = true;
  }
  if (added) handleInRange();
}

void Toucher::handleInRange() {
  imcelllist = caught_;
  if (Thecelltable* cells = table()) cells->HandleImmuneCellSelect(imcelllist);
}
