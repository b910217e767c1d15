#include "content/GameContent.h"

#include "content/BattleContent.h"
#include "content/BattleReport.h"
#include "content/DemoScene.h"
#include "platform/core/Engine.h"

namespace GameContent {

void registerAll(vt::Engine& engine, const RunOptions& options) {
  DemoScene::registerWith(engine);
  BattleContent::registerWith(engine, options);
}

void fillReport(vt::Engine& engine, nlohmann::json& report) {
  if (engine.scenes().activeName() == DemoScene::kName) DemoScene::fillReport(engine, report);
  BattleReport::fill(engine, report);
}

std::string demoScene() { return DemoScene::kName; }

}  // namespace GameContent
