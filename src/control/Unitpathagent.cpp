/*
 * Decides what a unit does when its path ends, first by its tag and then by parts of its name.
 * Each arrival stops the unit; a virus-tagged one may report to its group, then has this agent
 * switched off and may settle into its host cell. A group object may start its attack from here,
 * and other tags end with the stop alone.
 */
#include "control/Unitpathagent.h"

#include <array>
#include <string_view>

#include "body/Baseorgancell.h"
#include "body/Hostedvirus.h"
#include "core/Identifiers.h"
#include "core/utils.h"
#include "pathogens/Baseantiprt.h"
#include "pathogens/Canceract.h"
#include "pathogens/GroupController.h"
#include "pathogens/VriusGenerality.h"

namespace {
// The four virus types that settle into a host cell on arrival.
constexpr std::array<std::string_view, 4> kSettlingViruses{
    Identifiers::yigan, Identifiers::liugan, Identifiers::kuangquan, Identifiers::kesa};

bool nameHas(const vt::GameObject& unit, std::string_view part) {
  return unit.name().find(part) != std::string::npos;
}
}  // namespace

void Unitpathagent::settleVirus(vt::GameObject& unit) {
  VriusGenerality* virus = unit.getComponent<VriusGenerality>();
  if (!virus) return;
  canMove = true;
  virus->reachhost = true;
  vt::GameObject* host = virus->host.get();
  if (!judgeReachHost(host)) return;
  if (Baseorgancell* cell = host->getComponent<Baseorgancell>()) {
    cell->isinfected = true;
    cell->parasite = &unit;
  }
  // Only these two types lose their instruct, and they do so before the behaviour is told of the
  // new state.
  if (nameHas(unit, Identifiers::kuangquan) || nameHas(unit, Identifiers::kesa))
    virus->instruct.clear();
  // The behaviour takes the virus inside its host ("insidewaitingorder", hidden).
  if (Hostedvirus* behaviour = unit.getComponent<Hostedvirus>())
    behaviour->setCurrentVirusState("");
}

bool Unitpathagent::judgeReachHost(const vt::GameObject* host) const {
  if (!host) return false;
  vt::Vec3 at = transform().position();
  vt::Vec3 to = host->transform().position();
  // The limit is a square and z is ignored: 0.4 apart on x alone gives 0.16 and is within reach,
  // 0.3 on both axes gives 0.18 and is not.
  return utils::distanceCalculate(at.x - to.x, at.y - to.y) <= hostreach2;
}

void Unitpathagent::onDestinationReached() {
  canMove = false;
  vt::GameObject& unit = gameObject();
  if (unit.compareTag(Identifiers::tagvirus)) {
    if (Baseantiprt* b = unit.getComponent<Baseantiprt>()) {
      vt::GameObject* group = b->groupobj.get();
      GroupController* controller = group ? group->getComponent<GroupController>() : nullptr;
      if (controller && Identifiers::isBacterium(b->antigentype)) {
        controller->injectReachedAnti(&unit);
      }
    }
    setEnabled(false);
    // The first matching name part ends the method, so a settling virus does not reach the cancer
    // test.
    for (std::string_view type : kSettlingViruses) {
      if (nameHas(unit, type)) {
        settleVirus(unit);
        return;
      }
    }
    // A cancer cell stays where it arrived and has "reached" its target organ.
    if (nameHas(unit, Identifiers::cancer)) {
      canMove = false;
      if (Canceract* cancer = unit.getComponent<Canceract>()) cancer->changeMoveingstate("reached");
    }
    return;
  }
  if (unit.compareTag(Identifiers::taggroup)) {
    GroupController* controller = unit.getComponent<GroupController>();
    // Arriving in a state other than "pathfinding" leaves the group merely stopped.
    if (controller && controller->currentstate == "pathfinding" &&
        Identifiers::isBacterium(controller->antigentype)) {
      controller->startAttacking();
    }
  }
  // Immune cells only stop.
}
