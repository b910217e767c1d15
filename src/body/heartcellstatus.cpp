/*
 * Registers a heart cell with its `heartcontroller` on start and revives it through its
 * `Baseorgancell`, if present.
 */
#include "body/heartcellstatus.h"

#include "body/Baseorgancell.h"
#include "body/OrganCellRegistration.h"
#include "body/heartcontroller.h"

void heartcellstatus::start() { registerOrganCell<heartcontroller>(gameObject(), 1); }

void heartcellstatus::reBorn() {
  if (Baseorgancell* cell = gameObject().getComponent<Baseorgancell>()) {
    cell->lifeController(false, "");
  }
}
