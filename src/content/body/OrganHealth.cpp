/*
 * Gathers a snapshot of the organs from two sources: the brain's own lists and counters, and for
 * the others the global living counts set against the cell lists registered on "Channel". Nothing
 * is cached, so each call reflects the scene at that moment.
 */
#include "content/body/OrganHealth.h"

#include <cmath>

#include "body/ChannelController.h"
#include "body/Mindcontroller.h"
#include "core/Finder.h"
#include "core/Globaldatas.h"

namespace OrganHealth {
namespace {
// Scales, rounds and scales back: 2 of 3 cells gives 0.66667, then 667, then 0.667.
double rounded(double v) { return std::round(v * 1000.0) / 1000.0; }
}  // namespace

std::vector<Organ> read() {
  std::vector<Organ> out;
  vt::GameObject* brainObject = Finder::findByPath("organs/Brain");
  if (Mindcontroller* brain = brainObject ? brainObject->getComponent<Mindcontroller>() : nullptr) {
    int living = 0;
    double sum = 0.0;
    for (size_t f = 0; f < brain->mindcelllists.size(); ++f) {
      // An empty list counts as one cell, which keeps the division below defined.
      size_t total = brain->mindcelllists[f].empty() ? 1 : brain->mindcelllists[f].size();
      living += brain->mindtypecellalivecountslist[f];
      sum +=
          static_cast<double>(brain->mindtypecellalivecountslist[f]) / static_cast<double>(total);
    }
    // The divisor is fixed at five, so it must change together with the number of brain functions.
    out.push_back({"mind", living, rounded(sum / 5.0)});
  }
  vt::GameObject* channel = Finder::findByPath("Channel");
  ChannelController* registry = channel ? channel->getComponent<ChannelController>() : nullptr;
  auto body = [&](const char* key, int counter) {
    const ChannelController::CellList* cells = registry ? registry->celltypediction(key) : nullptr;
    // A missing registry, an unknown key and an empty list all give a divisor of 1 instead of 0.
    size_t total = cells && !cells->empty() ? cells->size() : 1;
    out.push_back({key, counter, rounded(static_cast<double>(counter) / static_cast<double>(total))});
  };
  body("LUNG", Globaldatas::aliveLungCellCounts);
  body("heart", Globaldatas::aliveheartCellCounts);
  body("stomach", Globaldatas::aliveStoCellCounts);
  body("liver", Globaldatas::aliveLiverCellCounts);
  body("kidney", Globaldatas::alivekidneyCellCounts);
  body("intestine", Globaldatas::aliveIntestineCellCounts);
  return out;
}

}  // namespace OrganHealth
