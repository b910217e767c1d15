/*
 * Gives the shared virus behaviour its brain host list, template and start-up values.
 */
#include "pathogens/kuangquanact.h"

#include "core/Finder.h"
#include "core/SourceLoader.h"
#include "platform/core/Engine.h"

const VriusGenerality::CellList* kuangquanact::homeList() {
  // Retries the lookup while the reference is empty, so homeList also works before initTypeFields.
  if (!mind) mind = Finder::Setmdctlr();
  return mind ? &mind->flatmindcelllist : nullptr;
}

const vt::Template* kuangquanact::loadTemplate() const {
  return SourceLoader::Setkuangquanprefab();
}

void kuangquanact::initTypeFields() {
  mind = Finder::Setmdctlr();
  usenearby = vt::Engine::current().random().value() > 0.5f;
}
