/*
 * Starts a run of the battle content on a new engine: resets the static holders, registers
 * templates, interface and scenes, then applies the options. The reset comes first, so what the
 * option steps set afterwards stays.
 */
#include "content/BattleContent.h"

#include "app/RunOptions.h"
#include "content/BattleInterface.h"
#include "content/BattleScenes.h"
#include "content/BattleTemplates.h"
#include "content/NoticeAutoDismiss.h"
#include "content/SkirmishLaunch.h"
#include "content/immune/ImmuneBattle.h"
#include "core/BagController.h"
#include "core/Finder.h"
#include "core/Globaldatas.h"
#include "core/SourceLoader.h"
#include "core/utils.h"
#include "platform/core/Engine.h"

void BattleContent::resetStaticHolders() {
  Globaldatas::resetForRun();
  utils::resetForRun();
  Finder::resetDate();
  SourceLoader::resetDate();
  BagController::resetForRun();
}

void BattleContent::registerWith(vt::Engine& engine, const RunOptions& options) {
  // The holders outlive engines; a new engine is a new run of the game.
  resetStaticHolders();
  BattleTemplates::registerWith(engine);
  BattleInterface::registerWith(engine);
  BattleScenes::registerWith(engine);
  ImmuneBattle::registerWith(engine);
  if (options.autoDismiss) engine.service<NoticeAutoDismiss>().arm();
  // The optional is tested, not the number, so class 0 also fills the bag; without a class the
  // difficulty goes unused here.
  if (std::optional<int> type = SkirmishLaunch::classIndex(options.skirmish)) {
    SkirmishLaunch::fillBag(engine, *type, options.difficulty);
  }
}
