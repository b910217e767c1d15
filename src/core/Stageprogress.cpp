#include "core/Stageprogress.h"

#include <algorithm>
#include <cmath>

#include "core/Identifiers.h"
#include "platform/core/Engine.h"

int Stageprogress::highest() {
  std::optional<double> stored = vt::Engine::current().store().getNumber(Identifiers::storestage);
  if (!stored) return 0;
  return static_cast<int>(
      std::floor(std::clamp(*stored, 0.0, static_cast<double>(Identifiers::stagecount - 1))));
}

void Stageprogress::recordVictory(int index) {
  // Kept by the store as the higher of this and what another copy of the game saved meanwhile.
  if (index == highest()) {
    vt::Engine::current().store().setInt(Identifiers::storestage, index + 1,
                                         vt::PersistentStore::Keep::Highest);
  }
}
