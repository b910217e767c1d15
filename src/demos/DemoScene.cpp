/*
 * Registers a mote template and a scene holding one Field object with a DemoSpawner, and later
 * copies that spawner's counters into a JSON report. The object name Field ties the two halves
 * together, so renaming it in one place silently empties the report.
 */
#include "demos/DemoScene.h"

#include "demos/DemoMote.h"
#include "demos/DemoSpawner.h"
#include "platform/core/Engine.h"

namespace DemoScene {

void registerWith(vt::Engine& engine) {
  engine.resources().addTemplate(kMoteTemplate, {"Mote", [](vt::GameObject& root) {
                                                   root.setTag("mote");
                                                   root.addComponent<DemoMote>();
                                                 }});
  engine.scenes().registerScene(kName, [](vt::Scene&) {
    vt::GameObject& field = vt::Engine::current().createObject("Field");
    field.addComponent<DemoSpawner>();
  });
}

void fillReport(vt::Engine& engine, nlohmann::json& report) {
  vt::GameObject* field = engine.find("Field");
  DemoSpawner* spawner = field ? field->getComponent<DemoSpawner>() : nullptr;
  // With no Field object or no spawner on it, the report is left without a demo entry.
  if (!spawner) return;
  report["demo"] = {{"spawned", spawner->spawned},
                    {"destroyed", spawner->destroyed},
                    {"alive", field->children().size()},
                    {"visible", engine.findWithTag("mote").size()},
                    {"max_alive", spawner->maxAlive}};
}

}  // namespace DemoScene
