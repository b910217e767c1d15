/*
 * Connects the front end to the engine at the start of a run and reports on it afterwards.
 * Registration resets static state, adds the SceneTrail service, registers pictures, templates,
 * panels and scenes, and finally restores the volume. The report is then read back from that
 * trail, the store, the offer panel and the current language.
 */
#include "content/menus/MenuContent.h"

#include "content/menus/CampaignScreen.h"
#include "content/menus/FaceScreen.h"
#include "content/menus/MenuSprites.h"
#include "content/menus/MenuTemplates.h"
#include "content/menus/OfferPanel.h"
#include "content/menus/OutcomePanels.h"
#include "content/menus/SceneTrail.h"
#include "content/menus/SettingScreen.h"
#include "content/menus/SkirmishScreen.h"
#include "core/AudioEngineController.h"
#include "core/Language.h"
#include "frontend/SettingController.h"
#include "platform/core/Engine.h"

namespace MenuContent {

void resetStaticHolders() {
  AudioEngineController::resetForRun();
  // A new run chooses its language afresh (the table itself is kept).
  Language::currentlg.clear();
}

void registerWith(vt::Engine& engine) {
  // Statics outlive an engine, so they are cleared before anything registered below can read them.
  resetStaticHolders();
  engine.addService<SceneTrail>();
  MenuSprites::registerWith(engine);
  MenuTemplates::registerWith(engine);
  OutcomePanels::registerWith(engine);
  OfferPanel::registerWith(engine);
  FaceScreen::registerWith(engine);
  CampaignScreen::registerWith(engine);
  SkirmishScreen::registerWith(engine);
  SettingScreen::registerWith(engine);
  SettingController::restoreVolume();
}

void fillReport(vt::Engine& engine, nlohmann::json& report) {
  nlohmann::json scenes = nlohmann::json::array();
  // Without a trail the report still gets `scenes`, as an empty array.
  if (const SceneTrail* trail = engine.findService<SceneTrail>()) {
    for (const std::string& name : trail->visited()) scenes.push_back(name);
  }
  report["scenes"] = scenes;
  // What is on disk, not what this run holds in memory after a failed save.
  report["store"] = engine.store().savedValues();
  report["store_saves_failed"] = engine.store().savesFailed();
  OfferPanel::fill(report);
  // A language already in the report is kept.
  if (!report.contains("language")) report["language"] = Language::currentlg;
}

}  // namespace MenuContent
