#include "control/Unitpathagent.h"

#include "core/Identifiers.h"
#include "core/utils.h"
#include "pathogens/Baseantiprt.h"
#include "pathogens/Canceract.h"
#include "pathogens/GroupController.h"
#include "pathogens/VriusGenerality.h"

bool Unitpathagent::judgeReachHost(const vt::GameObject* host) const {
  if (!host) return false;
  vt::Vec3 at = transform().position();
  vt::Vec3 to = host->transform().position();
  return utils::distanceCalculate(at.x - to.x, at.y - to.y) <= VriusGenerality::hostreach2;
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
    // A virus settles into its host cell, a migrating cancer cell has arrived; a bacterium
    // only stops.
    if (VriusGenerality* virus = unit.getComponent<VriusGenerality>()) {
      virus->reachDestination();
    } else if (Canceract* cancer = unit.getComponent<Canceract>()) {
      cancer->reachDestination();
    }
    return;
  }
  if (unit.compareTag(Identifiers::taggroup)) {
    GroupController* controller = unit.getComponent<GroupController>();
    if (controller && controller->currentstate == "pathfinding" &&
        Identifiers::isBacterium(controller->antigentype)) {
      controller->startAttacking();
    }
  }
  // Immune cells only stop.
}
