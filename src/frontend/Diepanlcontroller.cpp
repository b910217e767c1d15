#include "frontend/Diepanlcontroller.h"

#include "core/Finder.h"
#include "core/Globaldatas.h"
#include "frontend/SceneFlow.h"
#include "pathogens/Antigenmind.h"
#include "platform/core/Engine.h"

void Diepanlcontroller::start() {
  if (vt::GameObject* cells = vt::Engine::current().find(Globaldatas::MAINPATH + "thecell")) {
    cells->setActive(false);
  }
}

void Diepanlcontroller::update() {
  // Frame time: the battle goes on behind the panel, and a paused game does not count.
  loadtime += vt::Engine::current().time().deltaTime;
  if (loadtime > kLockSeconds) enableclick = true;
}

void Diepanlcontroller::handleClickOfDiepanel() {
  if (!enableclick) return;
  // The commander's game mode (the medicine stack on the HUD reads the same one).
  Antigenmind* mind = Finder::Setatgmind();
  bool skirmish = mind && mind->gamemode == "skirmish";
  SceneFlow::load(skirmish ? "Skirmishface" : "Campaign");
}
