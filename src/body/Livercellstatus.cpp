/*
 * Hands a starting liver cell to the `Livercontroller` on its parent and revives the cell through
 * its `Baseorgancell`.
 */
#include "body/Livercellstatus.h"

#include "body/Baseorgancell.h"
#include "body/Livercontroller.h"
#include "body/OrganCellRegistration.h"

void Livercellstatus::start() { registerOrganCell<Livercontroller>(gameObject(), 1); }

void Livercellstatus::reBorn() {
  if (Baseorgancell* cell = gameObject().getComponent<Baseorgancell>()) {
    cell->lifeController(false, "");
  }
}
