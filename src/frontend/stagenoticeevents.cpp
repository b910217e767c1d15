/*
 * Holds the game under `kNotice` when the animation event of that name arrives; other events are
 * ignored.
 */
#include "frontend/stagenoticeevents.h"

#include "core/Battlepause.h"

void stagenoticeevents::handleStagepanelAnimationover() {
  Battlepause::hold(Battlepause::kNotice);
}

void stagenoticeevents::onAnimationEvent(std::string_view function, float /*parameter*/) {
  if (function == "handleStagepanelAnimationover") handleStagepanelAnimationover();
}
