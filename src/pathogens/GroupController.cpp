#include "pathogens/GroupController.h"

#include "core/BagController.h"
#include "core/Finder.h"
#include "pathogens/Antigenmind.h"
#include "pathogens/Baseantiprt.h"

Antigenmind* GroupController::commander() {
  if (!atgmd) atgmd = Finder::Setatgmind();
  return atgmd.get();
}

void GroupController::start() {
  commander();
  organpositionlist.assign(utils::organcentres.begin(), utils::organcentres.end());
}

void GroupController::initOptions(const std::string& name, const vt::Vec3& location) {
  groupname = name;
  groupposition = location;
  transform().setPosition(location);
  Antigenmind* mind = commander();
  BagController* bag = BagController::Instance();
  if (mind && mind->gamemode == "skirmish" && bag && bag->difficulty > 0.8f) looptime = 0.8f;
}

void GroupController::AddMember(vt::GameObject* mem) {
  if (!judgePeriod() || !mem) return;
  if (currentstate.empty()) currentstate = "fulling";
  antilist.emplace_back(mem);
  if (Baseantiprt* member = mem->getComponent<Baseantiprt>()) {
    member->changeCurrrentState("assembling", groupname, &gameObject());
  }
}

void GroupController::selectEvent(const std::string& antiname) {
  antigentype = antiname;
  selected = true;
}
