#include "body/Lungcontroller.h"

#include <algorithm>

#include "body/Baseorgancell.h"
#include "body/Lungmanager.h"

void Lungcontroller::injectLivercells(vt::GameObject* obj) {
  if (obj == nullptr) return;
  lungcelllist.emplace_back(obj);
  lungcellconuts = std::max<int>(1, static_cast<int>(lungcelllist.size()));
  const Baseorgancell* life = obj->getComponent<Baseorgancell>();
  if (life && !life->iskilled) ++alivecellcounts;
}

void Lungcontroller::calculateLungcellCounts() {
  alivecellcounts = 0;
  for (const vt::Ref<vt::GameObject>& cell : lungcelllist) {
    const Baseorgancell* life = cell ? cell->getComponent<Baseorgancell>() : nullptr;
    if (life && !life->iskilled) ++alivecellcounts;
  }
  lungcellconuts = std::max<int>(1, static_cast<int>(lungcelllist.size()));
  if (vt::GameObject* lungs = gameObject().parent()) {
    if (Lungmanager* manager = lungs->getComponent<Lungmanager>()) manager->calculateHealthdegree();
  }
  recomputeHealthdegree(alivecellcounts, lungcelllist.size());
}
