/*
 * Prepares one run of the battle. It clears the static holders, registers the battle's parts with
 * the engine, and then applies the launch options. The reset has to come first: the skirmish
 * choice is put into the bag at the end, and a later reset would return the bag to its start
 * state.
 */
#include "content/battle/BattleContent.h"

#include "content/LaunchSettings.h"
#include "content/battle/BattleInterface.h"
#include "content/battle/BattleScenes.h"
#include "content/battle/BattleTemplates.h"
#include "content/battle/NoticeAutoDismiss.h"
#include "content/battle/SkirmishLaunch.h"
#include "content/body/BodyBuilder.h"
#include "content/hud/BattleHud.h"
#include "content/hud/MapHud.h"
#include "content/immune/ImmuneBattle.h"
#include "content/menus/MenuContent.h"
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
  MenuContent::resetStaticHolders();
}

void BattleContent::registerWith(vt::Engine& engine, const LaunchSettings& options) {
  // The holders outlive engines; a new engine is a new run of the game.
  resetStaticHolders();
  BattleTemplates::registerWith(engine);
  BattleInterface::registerWith(engine);
  MapHud::registerWith(engine);
  BattleHud::registerWith(engine);
  BattleScenes::registerWith(engine);
  BodyBuilder::registerWith(engine);
  ImmuneBattle::registerWith(engine);
  // The service exists only in runs that asked for it, and is armed at once.
  if (options.autoDismiss) engine.addService<NoticeAutoDismiss>().arm();
  // The condition tests whether an index is present, not its value, so an index of 0 still counts
  // as a choice. Without one, the bag stays as the reset left it.
  if (std::optional<int> type = SkirmishLaunch::classIndex(options.skirmish)) {
    SkirmishLaunch::fillBag(engine, *type, options.difficulty);
  }
}
