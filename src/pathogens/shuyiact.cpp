/*
 * Chooses between lung and brain targets by the share of lung cells still living, and lets
 * reproduction and firing pass whatever the draw.
 */
#include "pathogens/shuyiact.h"

#include <algorithm>

#include "core/Globaldatas.h"
#include "core/SourceLoader.h"
#include "pathogens/Antigenmind.h"
#include "platform/core/Engine.h"

void shuyiact::fillHomeLists(Antigenmind& mind) { lungcelllist = mind.lungcelllist; }

const vt::Template* shuyiact::loadTemplate() const { return SourceLoader::Setshuyiprefab(); }

const Bacteriaact::CellList& shuyiact::chooseTargets() {
  // At least 1, so an empty list cannot divide by zero.
  float listed = static_cast<float>(std::max<size_t>(1, lungcelllist.size()));
  float living = static_cast<float>(Globaldatas::aliveLungCellCounts) / listed;
  // With 25 living of 100 listed the share is 0.25, so a draw above 0.4 picks the brain.
  if (living <= 0.3f && vt::Engine::current().random().value() > 0.4f) return braincelllist;
  return lungcelllist;
}

bool shuyiact::reproductionDraw(float /*r*/, int /*c*/, bool /*i*/, bool /*g*/) const {
  return true;
}

bool shuyiact::wanderCondition(float /*r*/, int /*c*/, bool i, bool g) const { return !i && !g; }

bool shuyiact::fireCondition(float /*r*/, int /*c*/, bool /*i*/, bool /*g*/) const { return true; }
