#include "content/menus/MenuBackKey.h"

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/SceneLoader.h"

void MenuBackKey::update() {
  vt::Engine& engine = vt::Engine::current();
  // Once a load is under way the screen is leaving; a second press must not start another.
  if (!back || engine.service<vt::SceneLoader>().loading()) return;
  if (engine.service<vt::Input>().keyPressed(vt::Key::Escape)) back();
}
