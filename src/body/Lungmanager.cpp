/*
 * Judges both lungs as one organ from the global count of living lung cells and the list of tagged
 * cells gathered in `start`. Each lung's controller calls `calculateHealthdegree`, which stores
 * the health and runs the bands. Reviving cells is left to the lungs, which read this component's
 * `candivision`.
 */
#include "body/Lungmanager.h"

#include <algorithm>
#include <vector>

#include "body/Lungcontroller.h"
#include "core/Globaldatas.h"
#include "core/Identifiers.h"
#include "platform/core/Engine.h"

namespace {
using B = Symptomband;
const std::vector<Symptomband> kBands{
    {0.9f, 1.0f, B::Clear, {}},
    {0.8f, 0.9f, B::Clear, {"Coungh"}},
    {0.7f, 0.8f, B::Clear, {"Coungh", "Expectoration"}},
    {0.6f, 0.7f, B::Clear, {"Coungh", "Expectoration", "Chest tightness"}},
    {0.5f, 0.6f, B::Clear, {"Coungh", "Expectoration", "Chest tightness", "Chest pain"}},
    {0.4f,
     0.5f,
     B::Clear,
     {"Coungh", "Expectoration", "Chest tightness", "Chest pain", "Hemoptysis"}},
    {0.3f, 0.4f, B::Clear, {"Chest pain", "Hemoptysis"}},
    {0.2f, 0.3f, B::Clear | B::Stopdivision, {"Chest pain", "Hemoptysis"}},
    // The lungs' picture is not darkened here: each lung darkens by its own fraction.
    {0.1f, 0.2f, B::Clear | B::Coma | B::Defeat, {"Chest pain", "Hemoptysis", "dyspnea"}},
};
}  // namespace

// No alive counter in the profile: the lungs' health is recomputed on every call of
// `calculateHealthdegree`, changed or not.
Lungmanager::Lungmanager() : Organcontroller(1, {kBands, "器官触发者肺", nullptr}) {}

void Lungmanager::start() {
  lungcelllist.clear();
  for (vt::GameObject* cell : vt::Engine::current().findWithTag(Identifiers::taglung)) {
    lungcelllist.emplace_back(cell);
  }
}

// With 30 living cells of 40 the health is 0.75, which posts "Coungh" and "Expectoration". Unlike
// `recomputeHealthdegree`, it does not compare with the old value first.
float Lungmanager::calculateHealthdegree() {
  const int count = std::max<int>(1, static_cast<int>(lungcelllist.size()));
  health_degree = static_cast<float>(Globaldatas::aliveLungCellCounts) / static_cast<float>(count);
  onHealthdegreeEvaluated();
  return health_degree;
}

// Fills missing notice, HUD and panel references from the left lung before the bands need them.
// References already set here are kept, and without a left lung the bands still run.
void Lungmanager::onHealthdegreeEvaluated() {
  const Lungcontroller* left = leftlung ? leftlung->getComponent<Lungcontroller>() : nullptr;
  if (left) {
    if (!noticebox) noticebox = left->noticebox;
    if (!currentcanvas) currentcanvas = left->currentcanvas;
    if (diepanel == nullptr) diepanel = left->diepanel;
  }
  evaluateBands(health_degree);
}
