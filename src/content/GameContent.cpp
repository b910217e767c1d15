/*
 * Joins the content modules to the engine. One start-up call registers sounds, battle, menus, the
 * offer panel and the timeline service, and the other calls question or report on the scene in
 * play. Both ways a run can end meet in runEnded, where defeat is asked of the body report and
 * victory is read from the component on the "antigen" object. The final report is one JSON object
 * passed through three modules in turn.
 */
#include "content/GameContent.h"

#include "content/LaunchSettings.h"
#include "content/audio/GameSounds.h"
#include "content/battle/BattleContent.h"
#include "content/battle/BattleReport.h"
#include "content/body/BodyReport.h"
#include "content/menus/FaceScreen.h"
#include "content/menus/MenuContent.h"
#include "content/menus/OfferPanel.h"
#include "content/summary/BattleTimeline.h"
#include "content/summary/SummaryPanel.h"
#include "content/summary/TimelineReport.h"
#include "pathogens/Antigenmind.h"
#include "platform/core/Engine.h"
#include "platform/ui/SceneLoader.h"

namespace GameContent {

void registerAll(vt::Engine& engine, const LaunchSettings& options) {
  GameSounds::registerWith(engine);
  BattleContent::registerWith(engine, options);
  MenuContent::registerWith(engine);
  OfferPanel::configure(engine, options.adsError);
  engine.addService<BattleTimeline>();
  engine.service<vt::SceneLoader>().title = "Vantorra";
}

bool runEnded(vt::Engine& engine) { return BodyReport::defeated(engine) || victorious(engine); }

bool victorious(vt::Engine& engine) {
  vt::GameObject* antigen = engine.find("antigen");
  // Object and component may each be absent; either way `mind` is null and the answer is "not
  // won".
  const Antigenmind* mind = antigen ? antigen->getComponent<Antigenmind>() : nullptr;
  return mind && mind->haswin;
}

void fillReport(vt::Engine& engine, nlohmann::json& report) {
  BattleReport::fill(engine, report);
  TimelineReport::fill(engine, report);
  MenuContent::fillReport(engine, report);
}

bool showSummary(vt::Engine& engine) { return SummaryPanel::open(engine) != nullptr; }

std::string demoBattleScene() { return "Stage1"; }

std::string windowScene() { return FaceScreen::kName; }

}  // namespace GameContent
