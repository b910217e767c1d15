/*
 * Resolves a hit by what the target carries: a pathogen dies through the commander, or stays
 * untouched without one, and an organ cell's own life controller handles the rest.
 */
#include "immune/tcellblt.h"

#include "body/Baseorgancell.h"
#include "pathogens/Antigenmind.h"
#include "pathogens/Baseantiprt.h"

void tcellblt::killTarget(vt::GameObject& target) {
  if (target.getComponent<Baseantiprt>()) {
    if (Antigenmind* commanderof = commander()) commanderof->killAntigen(&target, "");
  } else if (Baseorgancell* organ = target.getComponent<Baseorgancell>()) {
    organ->lifeController(true, "bycell");
  }
}

bool tcellblt::clearsMark(const vt::GameObject& target) const {
  return target.getComponent<Baseantiprt>() != nullptr;
}
