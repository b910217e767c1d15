#include "content/body/Diepanelhost.h"

#include "content/body/DefeatPanel.h"
#include "platform/core/Engine.h"

void Diepanelhost::geneDiepanel(const vt::Template* diepanel, const std::string& dyingtype) {
  if (hasdiepanels) return;
  vt::Engine& engine = vt::Engine::current();
  hasdiepanels = true;
  dietype = dyingtype;
  dietime = engine.time().time;
  const vt::Template* made =
      diepanel ? diepanel : engine.resources().findTemplate(DefeatPanel::kTemplate);
  if (made) {
    vt::GameObject& shown = engine.instantiate(*made, &gameObject());
    DefeatPanel::showCause(shown, dyingtype);
    panel = &shown;
  }
}
