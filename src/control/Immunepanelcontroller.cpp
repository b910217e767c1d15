#include "control/Immunepanelcontroller.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"

void Immunepanelcontroller::setImmunepanelVisibility(bool value, vt::GameObject* canvas) {
  gameObject().setActive(value);
  if (!value) return;
  if (vt::AudioSystem* audio = vt::Engine::current().findService<vt::AudioSystem>()) {
    audio->play("uiclick");
  }
  putCloseimgUp(canvas);
}

// The tutorial's dialog panel raises the button; without a tutorial it sits at its low place.
void Immunepanelcontroller::putCloseimgUp(vt::GameObject*) {
  vt::GameObject* close = closeimg.get();
  vt::RectTransform* rt = close ? close->getComponent<vt::RectTransform>() : nullptr;
  if (rt) rt->anchoredPosition = {1.2698f, -146.0f};
}
