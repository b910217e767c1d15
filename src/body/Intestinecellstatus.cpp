/*
 * Registers an intestine cell with its organ's controller, and revives it through lifeController,
 * which ignores a cell already alive.
 */
#include "body/Intestinecellstatus.h"

#include "body/Baseorgancell.h"
#include "body/Intestinecontroller.h"
#include "body/OrganCellRegistration.h"

void Intestinecellstatus::start() { registerOrganCell<Intestinecontroller>(gameObject(), 1); }

void Intestinecellstatus::reBorn() {
  if (Baseorgancell* cell = gameObject().getComponent<Baseorgancell>()) {
    cell->lifeController(false, "");
  }
}
