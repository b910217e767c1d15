/*
 * Gathers lung, heart and kidney cells at start, then picks one list per attack by a weighted
 * draw. Without a kidney controller that list is not filled.
 */
#include "pathogens/Lianqiuact.h"

#include "body/KidneyCotroller.h"
#include "core/Finder.h"
#include "core/SourceLoader.h"
#include "pathogens/Antigenmind.h"
#include "platform/core/Engine.h"

void Lianqiuact::fillHomeLists(Antigenmind& mind) {
  lungcelllist = mind.lungcelllist;
  heartcelllist = mind.heartcelllist;
  if (KidneyCotroller* kidney = Finder::Setkdctlr()) kdncelllist = kidney->kidneycelllist;
}

const vt::Template* Lianqiuact::loadTemplate() const { return SourceLoader::Setlianqiuprefab(); }

const Bacteriaact::CellList& Lianqiuact::chooseTargets() {
  // Weights are about 40, 30 and 30 percent: a draw of 0.55 selects the heart.
  float r2 = vt::Engine::current().random().value();
  if (r2 <= 0.4f) return lungcelllist;
  if (r2 <= 0.7f) return heartcelllist;
  return kdncelllist;
}

bool Lianqiuact::reproductionDraw(float r, int c, bool i, bool g) const {
  return r > 0.2f || (c >= 100 && c <= 150) || i || g;
}

// With i and g false, c = 120 and r = 0.15 pass here and in reproductionDraw, but fail
// fireCondition.
bool Lianqiuact::wanderCondition(float r, int c, bool i, bool g) const {
  return !i && !g && (c > 150 || (r > 0.1f && r <= 0.2f));
}

bool Lianqiuact::fireCondition(float r, int c, bool i, bool g) const {
  return i || g || r > 0.2f || c < 100 || c > 150;
}
