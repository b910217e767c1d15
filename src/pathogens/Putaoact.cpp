/*
 * Gathers brain, heart and intestine cells at start and picks one list per attack by a weighted
 * draw. The brain list is not filled when there is no brain controller.
 */
#include "pathogens/Putaoact.h"

#include "body/Mindcontroller.h"
#include "core/Finder.h"
#include "core/SourceLoader.h"
#include "pathogens/Antigenmind.h"
#include "platform/core/Engine.h"

void Putaoact::fillHomeLists(Antigenmind& mind) {
  if (Mindcontroller* brain = Finder::Setmdctlr()) mindcelllist = brain->flatmindcelllist;
  heartcelllist = mind.heartcelllist;
  itstncelllist = mind.intestinecelllist;
}

const vt::Template* Putaoact::loadTemplate() const { return SourceLoader::Setputaoprefab(); }

const Bacteriaact::CellList& Putaoact::chooseTargets() {
  // A draw of 0.3 selects the intestine, 0.6 the brain and 0.8 the heart.
  float r2 = vt::Engine::current().random().value();
  if (r2 <= 0.4f) return itstncelllist;
  if (r2 <= 0.7f) return mindcelllist;
  return heartcelllist;
}

// With i and g false and r = 0.05, c = 120 passes only this test, while c = 160 fails only this
// one.
bool Putaoact::reproductionDraw(float r, int c, bool i, bool g) const {
  return r > 0.2f || c <= 150 || i || g;
}

bool Putaoact::wanderCondition(float r, int c, bool i, bool g) const {
  return !i && !g && (c > 150 || (r > 0.1f && r <= 0.2f));
}

bool Putaoact::fireCondition(float r, int c, bool i, bool g) const {
  return i || g || r > 0.2f || c < 100 || c > 150;
}
