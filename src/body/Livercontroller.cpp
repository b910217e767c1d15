#include "body/Livercontroller.h"

#include <algorithm>

#include "core/Globaldatas.h"

void Livercontroller::injectLivercells(vt::GameObject* obj) {
  if (obj == nullptr) return;
  livercellslist.emplace_back(obj);
  livercellcounts = std::max<int>(1, static_cast<int>(livercellslist.size()));
}

void Livercontroller::calculateLivercellCounts() {
  livercellcounts = recomputeHealthdegree(Globaldatas::aliveLiverCellCounts, livercellslist.size());
}
