#include "body/Intestinecontroller.h"

#include <algorithm>

#include "core/Globaldatas.h"

void Intestinecontroller::injectLivercells(vt::GameObject* obj) {
  if (obj == nullptr) return;
  intestinecelllist.emplace_back(obj);
  itstncellcounts = std::max<int>(1, static_cast<int>(intestinecelllist.size()));
}

void Intestinecontroller::calculateLungcellCounts() {
  itstncellcounts =
      recomputeHealthdegree(Globaldatas::aliveIntestineCellCounts, intestinecelllist.size());
}
