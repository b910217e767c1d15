/*
 * Turns the controller's loadtime and enableclick into the bar's fill and the line's opacity on
 * each update; without a panel both keep their last look.
 */
#include "content/menus/DefeatCountdown.h"

#include <algorithm>

#include "frontend/Diepanlcontroller.h"

void DefeatCountdown::update() {
  const Diepanlcontroller* controller = panel.get();
  if (!controller) return;
  float share = std::clamp(controller->loadtime / Diepanlcontroller::kLockSeconds, 0.0f, 1.0f);
  if (vt::Image* bar = fill.get()) bar->fillAmount = share;
  if (vt::Text* line = hint.get()) line->color.a = controller->enableclick ? 1.0f : 0.25f;
}
