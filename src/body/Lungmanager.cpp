#include "body/Lungmanager.h"

#include "platform/core/Engine.h"

void Lungmanager::start() {
  lungcelllist.clear();
  for (vt::GameObject* cell : vt::Engine::current().findWithTag("lungcell")) {
    lungcelllist.emplace_back(cell);
  }
}
