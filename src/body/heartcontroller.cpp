#include "body/heartcontroller.h"

#include <algorithm>

#include "core/Globaldatas.h"

void heartcontroller::injectLivercells(vt::GameObject* obj) {
  if (obj == nullptr) return;
  heartcelllist.emplace_back(obj);
  heartcellcounts = std::max<int>(1, static_cast<int>(heartcelllist.size()));
}

void heartcontroller::calculateLungcellCounts() {
  heartcellcounts = recomputeHealthdegree(Globaldatas::aliveheartCellCounts, heartcelllist.size());
}
