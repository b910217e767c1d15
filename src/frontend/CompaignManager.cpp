/*
 * Builds the stage list in two passes: initStage() fills the records, then renderLevelItem() turns
 * each into an entry. start() has to read the stored progress before the second pass, which
 * compares every index with it to set the locks.
 */
#include "frontend/CompaignManager.h"

#include "core/AudioEngineController.h"
#include "core/Finder.h"
#include "core/Globaldatas.h"
#include "core/Identifiers.h"
#include "core/Language.h"
#include "core/Stageprogress.h"
#include "core/utils.h"
#include "frontend/LevelitemController.h"
#include "frontend/SceneFlow.h"
#include "frontend/Stagerecord.h"
#include "platform/core/Engine.h"

void CompaignManager::start() {
  Globaldatas::resetDate();
  utils::resetDate();
  Finder::resetDate();
  currentstage = Stageprogress::highest();
  initStage();
  renderLevelItem();
}

std::string CompaignManager::levelText(int index) {
  // Indexes start at 0 but the shown number and the translation key start at 1: index 0 reads the
  // key "stage1", while its picture is "stageimgs/stage0".
  return Language::getTextTranslate("stage") + " " + std::to_string(index + 1) + ": " +
         Language::getTextTranslate("stage" + std::to_string(index + 1));
}

void CompaignManager::initStage() {
  // Emptied first, so a repeated call does not double the records.
  infolist.clear();
  for (int i = 0; i < kStages; ++i) {
    infolist.push_back({"stageimgs/stage" + std::to_string(i), i, levelText(i), thelock});
  }
}

void CompaignManager::renderLevelItem() {
  vt::GameObject* content = scrollContent.get();
  if (!content || !itemprefab) return;
  vt::Engine& engine = vt::Engine::current();
  // Entries are added without removing earlier ones, so a second call would list every stage
  // twice.
  for (const LevelitemInfo& info : infolist) {
    vt::GameObject& entry = engine.instantiate(*itemprefab, content);
    entry.setName("stage" + std::to_string(info.index));
    if (LevelitemController* item = entry.getComponent<LevelitemController>()) {
      // The highest unlocked stage itself stays open: with currentstage 3, entries 0 to 3 are open
      // and 4 to 9 are locked.
      item->renderGui(info.leveltext, info.img, info.index, currentstage < info.index);
      item->renderBest(Stagerecord::bestTime(info.index));
    }
  }
}

void CompaignManager::handleBackClick() {
  AudioEngineController::play("uiclick");
  SceneFlow::load("Face");
}
