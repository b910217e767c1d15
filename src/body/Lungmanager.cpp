#include "body/Lungmanager.h"

#include <algorithm>

#include "core/Globaldatas.h"
#include "core/Identifiers.h"
#include "platform/core/Engine.h"

void Lungmanager::start() {
  lungcelllist.clear();
  for (vt::GameObject* cell : vt::Engine::current().findWithTag(Identifiers::taglung)) {
    lungcelllist.emplace_back(cell);
  }
}

float Lungmanager::calculateHealthdegree() {
  const int count = std::max<int>(1, static_cast<int>(lungcelllist.size()));
  health_degree = static_cast<float>(Globaldatas::aliveLungCellCounts) / static_cast<float>(count);
  onHealthdegreeEvaluated();
  return health_degree;
}
