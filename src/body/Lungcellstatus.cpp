/*
 * Hands a starting lung cell to the `Lungcontroller` on its parent and revives the cell through
 * its `Baseorgancell`.
 */
#include "body/Lungcellstatus.h"

#include "body/Baseorgancell.h"
#include "body/Lungcontroller.h"
#include "body/OrganCellRegistration.h"

void Lungcellstatus::start() { registerOrganCell<Lungcontroller>(gameObject(), 1); }

void Lungcellstatus::reBorn() {
  if (Baseorgancell* cell = gameObject().getComponent<Baseorgancell>()) {
    cell->lifeController(false, "");
  }
}
