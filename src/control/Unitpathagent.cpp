#include "control/Unitpathagent.h"

#include "core/Identifiers.h"
#include "core/utils.h"
#include "pathogens/Baseantiprt.h"
#include "pathogens/GroupController.h"

bool Unitpathagent::judgeReachHost(const vt::GameObject* host) const {
  if (!host) return false;
  vt::Vec3 at = transform().position();
  vt::Vec3 to = host->transform().position();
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
    // Viruses (settling into their host cell) and cancer cells (marked "reached") take their
    // arrival here once their behaviours exist; a bacterium only stops.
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
