/*
 * Files cancer cells under the organ they target or under "common", and lets one drawn cell per
 * roster act on each run.
 */
#include "pathogens/CancerRunner.h"

#include "core/Identifiers.h"
#include "pathogens/Baseantiprt.h"
#include "pathogens/Canceract.h"

bool CancerRunner::conditionJudge(vt::GameObject* obj) const {
  Baseantiprt* b = obj ? obj->getComponent<Baseantiprt>() : nullptr;
  // An "aooc" cell whose `aooctype` is no roster key fails here too, so it is filed under
  // "common".
  return b && Identifiers::isCancer(b->antigentype) && b->varitiontype == Identifiers::aooc &&
         antidic.isKey(b->aooctype);
}

void CancerRunner::addAntigen(vt::GameObject* obj) {
  if (!obj) return;
  antidic.append(conditionJudge(obj) ? obj->getComponent<Baseantiprt>()->aooctype
                                     : std::string(Identifiers::common),
                 obj);
}

void CancerRunner::deleteAntigen(vt::GameObject* obj) { antidic.remove(obj); }

void CancerRunner::runTheProcess() {
  // A pathogen that cannot act is skipped; the others still get their orders.
  for (const vt::Ref<vt::GameObject>& picked : antidic.pickOneEach()) {
    if (Canceract* cell = picked ? picked->getComponent<Canceract>() : nullptr) cell->process();
  }
}
