#include "content/battle/BattleReport.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/body/BodyReport.h"
#include "content/body/OrganHealth.h"
#include "content/hud/HudReport.h"
#include "content/hud/TutorialHud.h"
#include "content/immune/ImmuneBattle.h"
#include "content/pathogens/InfectionReport.h"
#include "core/BagController.h"
#include "core/Finder.h"
#include "core/Globaldatas.h"
#include "core/utils.h"
#include "pathogens/Antigenmind.h"
#include "pathogens/GroupController.h"
#include "platform/core/Engine.h"
#include "stage/BattlefieldController.h"
#include "stage/StageConfiguation.h"

namespace {
// Rounds to three decimals, which also hides float noise: 0.7f widens to 0.699999988 and comes
// back as 0.7.
double rounded(double v) { return std::round(v * 1000.0) / 1000.0; }

// Living cells and health (living / all) of the body organs.
void organs(nlohmann::json& report) {
  nlohmann::json health = nlohmann::json::object();
  nlohmann::json alive = nlohmann::json::object();
  for (const OrganHealth::Organ& organ : OrganHealth::read()) {
    alive[organ.key] = organ.alive;
    health[organ.key] = organ.health;
  }
  report["organs"] = health;
  report["alive_cells"] = alive;
}
}  // namespace

void BattleReport::fill(vt::Engine& engine, nlohmann::json& report) {
  vt::GameObject* antigen = engine.find("antigen");
  Antigenmind* mind = antigen ? antigen->getComponent<Antigenmind>() : nullptr;
  if (!mind) return;
  // Written only on a win; in other cases this function sets no "outcome" itself.
  if (mind->haswin) report["outcome"] = "victory";

  nlohmann::json alive = nlohmann::json::object();
  nlohmann::json dead = nlohmann::json::object();
  // The map's key is the type's position in `antigentypelist`, which supplies the readable id used
  // in the report. A type with no entry in the map does not appear at all.
  for (const auto& [index, table] : mind->antigenlists) {
    alive[mind->antigentypelist[static_cast<size_t>(index)]] = table.size();
  }
  for (const auto& [index, pool] : mind->diedantilists) {
    dead[mind->antigentypelist[static_cast<size_t>(index)]] = pool.size();
  }
  report["pathogens"] = alive;
  report["dead_pool"] = dead;
  organs(report);
  BodyReport::fill(engine, report);
  InfectionReport::fill(report);
  HudReport::fill(engine, report);
  TutorialHud::fill(engine, report);
  ImmuneBattle::report(engine, report);

  nlohmann::json battle;
  battle["gamemode"] = mind->gamemode;
  battle["looptime"] = rounded(mind->looptime());
  battle["children_per_reproduction"] = Globaldatas::GENERATECOUNTS;
  nlohmann::json types = nlohmann::json::array();
  // One index selects the same type in several parallel lists, so they must be kept in the same
  // order and be long enough for it.
  for (int index : mind->currentantigentypelist) {
    nlohmann::json type;
    type["antigentype"] = mind->antigentypelist[static_cast<size_t>(index)];
    // The period in force is the last one on the type's stack, which must not be empty here.
    type["period"] = mind->periodstack[static_cast<size_t>(index)].back();
    type["alive_count"] = mind->antigencountslist[static_cast<size_t>(index)];
    type["free_list"] = mind->fobiddenArmy[static_cast<size_t>(index)].size();
    types.push_back(type);
  }
  battle["commanded"] = types;
  if (StageConfiguation* stage = antigen->getComponent<StageConfiguation>()) {
    battle["sceneindex"] = stage->sceneindex;
    // The panel pointer is tested first, so a stage without a notice reports false.
    battle["notice_open"] = stage->stagenotice_panel && stage->stagenotice_panel->activeSelf();
  }
  if (antigen->getComponent<BattlefieldController>()) {
    // The skirmish choice is reported only when the battlefield component is there and a bag
    // exists; otherwise the key is left out.
    if (BagController* bag = BagController::Instance()) {
      battle["skirmish"] = {{"typeindex", bag->typeindex},
                            {"difficulty", rounded(bag->difficulty)}};
    }
  }
  nlohmann::json groups = nlohmann::json::array();
  for (const auto& group : mind->grouplistmgr) {
    GroupController* controller = group ? group->getComponent<GroupController>() : nullptr;
    // Empty slots and objects without a controller are skipped, so the report can list fewer
    // groups than `grouplistmgr` holds.
    if (!controller) continue;
    nlohmann::json entry{
        {"name", controller->groupname},
        {"antigentype", controller->antigentype},
        {"base", {rounded(controller->groupposition.x), rounded(controller->groupposition.y)}},
        {"state", controller->currentstate},
        {"members", controller->antilist.size()},
        {"living", controller->livingcount()},
        {"riders", controller->followlist.size()},
        {"arrived", controller->reachedAntigen.size()}};
    // The target is given only in these two states. In the others the key is absent, so a reader
    // of the report must not expect it.
    if (controller->currentstate == "pathfinding" || controller->currentstate == "attacking") {
      entry["target"] = {rounded(controller->thetgts.x), rounded(controller->thetgts.y)};
    }
    groups.push_back(entry);
  }
  battle["groups"] = groups;
  nlohmann::json kindling = nlohmann::json::array();
  for (const vt::Vec3& point : utils::kindlingplist) {
    kindling.push_back({rounded(point.x), rounded(point.y)});
  }
  // Left out when there are no points, unlike "groups", which is written even as an empty array.
  if (!kindling.empty()) battle["kindling_points"] = kindling;
  // Assigned as a whole once complete, replacing whatever the key held before.
  report["battle"] = battle;
}
