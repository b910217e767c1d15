/*
 * Gathers the demo scenes behind one set of functions, so a caller can register them and extend
 * the report without knowing each scene.
 */
#include "demos/DemoContent.h"

#include "demos/DemoScene.h"
#include "demos/GalleryScene.h"
#include "demos/IconScene.h"
#include "demos/SelectionDemo.h"
#include "platform/core/Engine.h"

namespace DemoContent {

void registerWith(vt::Engine& engine) {
  DemoScene::registerWith(engine);
  GalleryScene::registerWith(engine);
  IconScene::registerWith(engine);
  SelectionDemo::registerWith(engine);
}

void fillReport(vt::Engine& engine, nlohmann::json& report) {
  // While another scene is active, the report is left untouched.
  if (engine.scenes().activeName() == DemoScene::kName) DemoScene::fillReport(engine, report);
}

std::string demoScene() { return DemoScene::kName; }

}  // namespace DemoContent
