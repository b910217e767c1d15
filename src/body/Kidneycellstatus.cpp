/*
 * Hands a starting kidney cell to the `KidneyCotroller` two levels up and revives the cell through
 * its `Baseorgancell`.
 */
#include "body/Kidneycellstatus.h"

#include "body/Baseorgancell.h"
#include "body/KidneyCotroller.h"
#include "body/OrganCellRegistration.h"

void Kidneycellstatus::start() { registerOrganCell<KidneyCotroller>(gameObject(), 2); }

void Kidneycellstatus::reBorn() {
  if (Baseorgancell* cell = gameObject().getComponent<Baseorgancell>()) {
    cell->lifeController(false, "");
  }
}
