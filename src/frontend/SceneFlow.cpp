#include "frontend/SceneFlow.h"

#include "core/Battlepause.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/SceneLoader.h"

bool SceneFlow::load(std::string_view name) {
  vt::Engine& engine = vt::Engine::current();
  // Menus never run paused, whatever the battle left behind.
  Battlepause::releaseAll();
  return engine.service<vt::SceneLoader>().load(name);
}

void SceneFlow::quit() {
  vt::Engine::current().service<vt::Input>().push(vt::InputEvent(vt::InputEvent::Type::Quit));
}
