/*
 * Prepares a skirmish: switches the music to the battle track, derives the command period from the
 * bag's class and difficulty, and draws the antigen type.
 */
#include "stage/BattlefieldController.h"

#include <array>

#include "core/AudioEngineController.h"
#include "core/BagController.h"
#include "core/Globaldatas.h"
#include "platform/core/Engine.h"

void BattlefieldController::init() {
  AudioEngineController::play("mainscene", "Stop");
  AudioEngineController::play("battle", "Play");
  BagController* bag = BagController::Instance();
  int t = bag ? bag->typeindex : 0;
  float d = bag ? bag->difficulty : 0.0f;
  // Higher difficulty shortens the period: at difficulty 1, class 1 gets 0.25, and class 0 and the
  // others 0.4.
  if (t == 1) {
    looptime = 0.4f - 0.15f * d;
  } else if (t != 0) {
    looptime = 0.9f - 0.5f * d;
  } else {
    looptime = 0.8f - 0.4f * d;
  }
  if (d > 0.8f) Globaldatas::GENERATECOUNTS = 3;
  setGameAntigen(t);
}

void BattlefieldController::setGameAntigen(int type) {
  static constexpr std::array<int, 4> bacteria{5, 6, 7, 8};
  static constexpr std::array<int, 4> viruses{0, 2, 3, 4};
  if (type == 0 || type == 1) {
    // The draw indexes four-entry tables, so it must stay within 0 to 3.
    int draw = vt::Engine::current().random().range(0, 4);
    finalantiindex = static_cast<float>(type == 0 ? bacteria[static_cast<size_t>(draw)]
                                                  : viruses[static_cast<size_t>(draw)]);
  } else {
    finalantiindex = 9.0f;
  }
}
