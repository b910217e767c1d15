#include "control/Immunepanelcontroller.h"

#include "control/TutorialController.h"
#include "control/TutorialSteps.h"
#include "core/AudioEngineController.h"
#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"

void Immunepanelcontroller::setImmunepanelVisibility(bool value, vt::GameObject* canvas) {
  gameObject().setActive(value);
  if (!value) return;
  AudioEngineController::play("uiclick");
  putCloseimgUp(canvas);
  // The tutorial's step 18 asks the player to open the panel.
  TutorialController* tutorial = canvas ? canvas->getComponent<TutorialController>() : nullptr;
  if (tutorial && tutorial->currentstep == TutorialSteps::kOpenLymph) tutorial->receiveMsg(false);
}

void Immunepanelcontroller::putCloseimgUp(vt::GameObject* /*canvas*/) {
  vt::RectTransform* rect = closeimg ? closeimg->getComponent<vt::RectTransform>() : nullptr;
  if (!rect) return;
  // Battles without a tutorial dialog keep the lower position (kCloseYDialog is for the dialog).
  rect->anchoredPosition = {kCloseX, kCloseY};
}
