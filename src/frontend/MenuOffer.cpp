/*
 * Looks the offer up by its base type, so callers need not know the screen's own class; asking can
 * itself open the panel.
 */
#include "frontend/MenuOffer.h"

#include "core/Globaldatas.h"
#include "platform/core/Engine.h"

bool MenuOffer::holdsBack() {
  vt::GameObject* canvas = vt::Engine::current().find(Globaldatas::MAINPATH + "Canvas");
  MenuOffer* offer = canvas ? canvas->getComponent<MenuOffer>() : nullptr;
  return offer && offer->intervene();
}
