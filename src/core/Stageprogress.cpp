/*
 * Reads and advances the unlocked stage index, clamping it on read rather than on write.
 */
#include "core/Stageprogress.h"

#include <algorithm>

#include "core/Identifiers.h"
#include "platform/core/Engine.h"

int Stageprogress::highest() {
  int stored = vt::Engine::current().store().getInt(Identifiers::storestage, 0);
  return std::clamp(stored, 0, Identifiers::stagecount - 1);
}

void Stageprogress::recordVictory(int index) {
  // Replaying an earlier stage changes nothing; winning stage 9 stores 10, which highest() reads
  // back as 9.
  if (index == highest()) {
    vt::Engine::current().store().setInt(Identifiers::storestage, index + 1);
  }
}
