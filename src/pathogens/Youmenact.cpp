/*
 * Fills in what the shared bacteria behaviour leaves open: the target list, the template and the
 * thresholds for each draw.
 */
#include "pathogens/Youmenact.h"

#include "core/SourceLoader.h"
#include "pathogens/Antigenmind.h"

void Youmenact::fillHomeLists(Antigenmind& mind) {
  atmd = &mind;
  stocelllist = mind.stomachcelllist;
}

const vt::Template* Youmenact::loadTemplate() const { return SourceLoader::Setyoumenprefab(); }

// With i and g false, 0.35 passes here and in fireCondition but fails wanderCondition.
bool Youmenact::reproductionDraw(float r, int /*c*/, bool i, bool g) const {
  return r > 0.2f || i || g;
}

bool Youmenact::wanderCondition(float r, int /*c*/, bool i, bool g) const {
  return !i && !g && r > 0.4f;
}

bool Youmenact::fireCondition(float r, int /*c*/, bool i, bool g) const {
  return i || g || r > 0.3f;
}
