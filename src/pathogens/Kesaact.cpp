/*
 * Takes the commander's intestine cells as hosts; without a commander homeList gives null, and the
 * host list is left unfilled.
 */
#include "pathogens/Kesaact.h"

#include "core/SourceLoader.h"
#include "pathogens/Antigenmind.h"
#include "platform/core/Engine.h"

const VriusGenerality::CellList* Kesaact::homeList() {
  return atmd ? &atmd->intestinecelllist : nullptr;
}

const vt::Template* Kesaact::loadTemplate() const { return SourceLoader::Setkesaprefab(); }

// An even draw per virus, made before the host list is taken.
void Kesaact::initTypeFields() { usenearby = vt::Engine::current().random().value() > 0.5f; }

void Kesaact::startTempList() {
  if (atmd && atmd->gamemode == "campaign") {
    invoke("initTempListLater", 0.1f, [this] { initTempList(); });
  } else {
    initTempList();
  }
}
