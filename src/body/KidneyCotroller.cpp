#include "body/KidneyCotroller.h"

#include <algorithm>

#include "core/Globaldatas.h"

void KidneyCotroller::injectLivercells(vt::GameObject* obj) {
  if (obj == nullptr) return;
  kidneycelllist.emplace_back(obj);
  kidneycellconuts = std::max<int>(1, static_cast<int>(kidneycelllist.size()));
}

void KidneyCotroller::calculateLungcellCounts() {
  kidneycellconuts =
      recomputeHealthdegree(Globaldatas::alivekidneyCellCounts, kidneycelllist.size());
}
