/*
 * Looks up the type's record, then copies its starting values. The order in start matters:
 * dynamicProperty changes nothing while staticp is null, and calling it later refills the values.
 */
#include "pathogens/Specificantigenfunctions.h"

#include "pathogens/Antigenproperties.h"
#include "platform/core/Engine.h"

void Specificantigenfunctions::start() {
  StaticPropertyinit();
  dynamicProperty();
}

void Specificantigenfunctions::StaticPropertyinit() {
  staticp = Antigenproperties::getAntigenType(type);
}

void Specificantigenfunctions::dynamicProperty() {
  if (!staticp) return;
  currentblood = staticp->blood;
  currentlifetime = staticp->lifetime;
}

void Specificantigenfunctions::Die() { vt::Engine::current().destroy(&gameObject()); }
