#include "body/stomachcontroller.h"

#include <algorithm>

#include "core/Globaldatas.h"

void stomachcontroller::injectLivercells(vt::GameObject* obj) {
  if (obj == nullptr) return;
  stocelllist.emplace_back(obj);
  stocellcounts = std::max<int>(1, static_cast<int>(stocelllist.size()));
}

void stomachcontroller::calculateLungcellCounts() {
  stocellcounts = recomputeHealthdegree(Globaldatas::aliveStoCellCounts, stocelllist.size());
}
