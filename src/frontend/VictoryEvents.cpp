/*
 * Leaves the battle for the screen that fits the commander's `gamemode`; without a commander the
 * press does nothing.
 */
#include "frontend/VictoryEvents.h"

#include "core/AudioEngineController.h"
#include "core/Finder.h"
#include "frontend/SceneFlow.h"
#include "pathogens/Antigenmind.h"

void VictoryEvents::handleClickOfVictory() {
  Antigenmind* mind = Finder::Setatgmind();
  if (!mind) return;
  AudioEngineController::play("uisource");
  SceneFlow::load(mind->gamemode == "skirmish" ? "Skirmishface" : "Campaign");
}
