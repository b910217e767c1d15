#include "frontend/stagenoticeevents.h"

#include "platform/core/Engine.h"

void stagenoticeevents::handleStagepanelAnimationover() {
  vt::Engine::current().time().timeScale = 0.0f;
}

void stagenoticeevents::onAnimationEvent(std::string_view function, float /*parameter*/) {
  if (function == "handleStagepanelAnimationover") handleStagepanelAnimationover();
}
