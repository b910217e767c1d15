/*
 * Adds a stomach cell to its `stomachcontroller` on start and passes a rebirth on to the cell's
 * `Baseorgancell`.
 */
#include "body/stocellstatus.h"

#include "body/Baseorgancell.h"
#include "body/OrganCellRegistration.h"
#include "body/stomachcontroller.h"

void stocellstatus::start() { registerOrganCell<stomachcontroller>(gameObject(), 1); }

void stocellstatus::reBorn() {
  if (Baseorgancell* cell = gameObject().getComponent<Baseorgancell>()) {
    cell->lifeController(false, "");
  }
}
