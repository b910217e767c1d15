#include "content/GameContent.h"

#include "app/RunOptions.h"
#include "content/BattleContent.h"
#include "content/BattleReport.h"
#include "content/DemoScene.h"
#include "content/GalleryScene.h"
#include "content/GameSounds.h"
#include "content/menus/FaceScreen.h"
#include "content/menus/MenuContent.h"
#include "platform/core/Engine.h"
#include "platform/ui/SceneLoader.h"

namespace GameContent {

void registerAll(vt::Engine& engine, const RunOptions& options) {
  DemoScene::registerWith(engine);
  GalleryScene::registerWith(engine);
  GameSounds::registerWith(engine);
  BattleContent::registerWith(engine, options);
  MenuContent::registerWith(engine, options.lang);
  engine.service<vt::SceneLoader>().title = "Vantorra";
}

void fillReport(vt::Engine& engine, nlohmann::json& report) {
  if (engine.scenes().activeName() == DemoScene::kName) DemoScene::fillReport(engine, report);
  BattleReport::fill(engine, report);
  MenuContent::fillReport(engine, report);
}

std::string demoScene() { return DemoScene::kName; }

std::string demoBattleScene() { return "Stage1"; }

std::string windowScene() { return FaceScreen::kName; }

}  // namespace GameContent
