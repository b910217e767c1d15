/*
 * Ties a brain cell to its `Mindcontroller` on start; `reBorn` does nothing for a cell without a
 * `Baseorgancell`.
 */
#include "body/mindcellstatus.h"

#include "body/Baseorgancell.h"
#include "body/Mindcontroller.h"
#include "body/OrganCellRegistration.h"

void mindcellstatus::start() { registerOrganCell<Mindcontroller>(gameObject(), 2); }

void mindcellstatus::reBorn() {
  if (Baseorgancell* cell = gameObject().getComponent<Baseorgancell>()) {
    cell->lifeController(false, "");
  }
}
