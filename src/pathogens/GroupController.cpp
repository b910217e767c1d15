/*
 * Leads a group of pathogens through a cycle held in `currentstate`. The first member turns ""
 * into "fulling", during which members walk to the base; enough arrivals or the time limit start
 * "pathfinding" towards an organ. Members near the group ride along as its children, while the
 * others walk by themselves. `startAttacking` releases the riders, and "attacking" then gives one
 * order per period. When too few members live, `needDissolve` returns the group to its base and to
 * "", ready to gather again.
 */
#include "pathogens/GroupController.h"

#include "core/BagController.h"
#include "core/Finder.h"
#include "core/Identifiers.h"
#include "pathogens/Antigenmind.h"
#include "pathogens/Baseantiprt.h"
#include "pathogens/Lianqiuact.h"
#include "pathogens/Putaoact.h"
#include "pathogens/Youmenact.h"
#include "pathogens/shuyiact.h"
#include "platform/core/Engine.h"
#include "platform/path/PathAgent.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace {
// A valid Ref is not enough, because a killed pathogen can remain as an inactive object in the
// pool.
bool living(const vt::Ref<vt::GameObject>& member) {
  vt::GameObject* object = member.get();
  return object && object->activeInHierarchy();
}
}  // namespace

Antigenmind* GroupController::commander() {
  if (!atgmd) atgmd = Finder::Setatgmind();
  return atgmd.get();
}

vt::PathAgent* GroupController::agent() { return gameObject().getComponent<vt::PathAgent>(); }

// The numbers index `organcentres`; a type not listed gets no organs, and `targetSetting` then
// falls back to the origin.
std::vector<int> GroupController::organsOf(const std::string& type) {
  if (type == Identifiers::lianqiu) return {1, 2, 3, 6, 7};
  if (type == Identifiers::putao) return {0, 3, 8};
  if (type == Identifiers::shuyi) return {1, 2};
  if (type == Identifiers::youmen) return {4};
  return {};
}

int GroupController::livingcount() const {
  int count = 0;
  for (const auto& member : antilist) count += living(member) ? 1 : 0;
  return count;
}

void GroupController::start() {
  // Riders are children of the group, so turning it would swing them around its centre.
  if (vt::PathAgent* own = agent()) own->enableRotation = false;
  commander();
  organpositionlist.assign(utils::organcentres.begin(), utils::organcentres.end());
}

void GroupController::initOptions(const std::string& name, const vt::Vec3& location) {
  groupname = name;
  groupposition = location;
  transform().setPosition(location);
  Antigenmind* mind = commander();
  BagController* bag = BagController::Instance();
  // A skirmish at a difficulty above 0.8 attacks every 0.8 seconds; at exactly 0.8 the period
  // stays as it was.
  if (mind && mind->gamemode == "skirmish" && bag && bag->difficulty > 0.8f) looptime = 0.8f;
}

void GroupController::selectEvent(const std::string& antiname) {
  antigentype = antiname;
  selected = true;
}

// Nothing runs until `selectEvent` has set the type. The state tests are separate, so a group
// whose gathering time runs out can enter the "pathfinding" branch in the same frame.
void GroupController::update() {
  if (!selected) return;
  float dt = vt::Engine::current().time().deltaTime;
  if (currentstate == "fulling") {
    gotoBase();
    gatheringtime += dt;
    if (gatheringtime >= gatheringlimit) {
      gatheringtime = 0.0f;
      actionStart();
    }
  }
  if (currentstate == "pathfinding") {
    pathfindinglooping += dt;
    if (pathfindinglooping >= pathfindingperiod) {
      pathfindinglooping = 0.0f;
      brakeBlock();
      // Must follow `brakeBlock`, which may enable the group's agent; in the reverse order a group
      // just dissolved would have its agent switched back on.
      needDissolve();
    }
  }
  if (currentstate == "attacking") {
    attacklooping += dt;
    if (attacklooping >= looptime) {
      // Checked before the order goes out: dissolving empties `reachedAntigen`, so `sendCommand`
      // then finds nobody to command.
      needDissolve();
      attacklooping = 0.0f;
      sendCommand();
    }
  }
}

void GroupController::onTriggerEnter2D(vt::Collider2D& /*other*/) {
  if (currentstate != "fulling") return;
  // Every entry counts, a member coming back included.
  membergathered += 1;
  // Starts the group ahead of the time limit; the state change makes further entries return at the
  // test above.
  if (membergathered >= MAXCOUNTS) actionStart();
}

void GroupController::sendToBase(vt::GameObject& member) {
  Baseantiprt* b = member.getComponent<Baseantiprt>();
  vt::PathAgent* walker = b ? b->Setpathagent() : member.getComponent<vt::PathAgent>();
  if (!walker) return;
  walker->setEnabled(true);
  walker->canMove = true;
  walker->setDestination({groupposition.x, groupposition.y, member.transform().position().z});
}

void GroupController::AddMember(vt::GameObject* mem) {
  if (!judgePeriod() || !mem) return;
  // The first member opens the gathering. The collider has to be on from here, since arrivals are
  // counted by its trigger.
  if (currentstate.empty()) {
    currentstate = "fulling";
    disablePathagentandCollider(true);
  }
  antilist.emplace_back(mem);
  if (Baseantiprt* member = mem->getComponent<Baseantiprt>()) {
    member->changeCurrrentState("assembling", groupname, &gameObject());
  }
  sendToBase(*mem);
}

// Riders are listed by `startAttacking`; a member that walked on its own gets onto the list
// through this call.
void GroupController::injectReachedAnti(vt::GameObject* member) {
  if (member) reachedAntigen.emplace_back(member);
}

void GroupController::gotoBase() {
  vt::Vec3 at = transform().position();
  if (at.x == groupposition.x || at.y == groupposition.y) return;
  transform().setPosition({groupposition.x, groupposition.y, groupz});
  if (vt::PathAgent* own = agent()) {
    own->setEnabled(false);
    own->stop();
  }
}

void GroupController::actionStart() {
  currentstate = "pathfinding";
  disablePathagentandCollider(false);
  // Drawn once, before the loop, so that the group and the members walking separately head for the
  // same organ.
  vt::Vec3 target = targetSetting(groupz);
  vt::Vec3 here = transform().position();
  for (const auto& entry : antilist) {
    if (!living(entry)) continue;
    vt::GameObject& member = *entry.get();
    Baseantiprt* b = member.getComponent<Baseantiprt>();
    vt::PathAgent* walker = b ? b->Setpathagent() : member.getComponent<vt::PathAgent>();
    vt::Vec3 at = member.transform().position();
    if (utils::distanceCalculate(at.x - here.x, at.y - here.y) <= ridedistance2) {
      if (b) b->followmode = "followgroup";
      followlist.push_back(entry);
      // The rider's own path movement and physics are switched off before it is attached, so that
      // neither pulls it away from the group that carries it.
      if (walker) walker->canMove = false;
      if (vt::Rigidbody2D* body = member.getComponent<vt::Rigidbody2D>()) {
        body->setKinematic(true);
        body->freezePosition(true);
      }
      member.setParent(&gameObject(), true);
    } else {
      if (b) b->followmode.clear();
      if (walker) {
        walker->setEnabled(true);
        walker->canMove = true;
        walker->setDestination(target);
      }
    }
  }
  // The agent was switched off together with the collider at the top; it comes back on once the
  // riders are attached.
  if (vt::PathAgent* own = agent()) {
    own->setEnabled(true);
    own->canMove = true;
    own->setDestination(target);
  }
  thetgts = target;
}

vt::Vec3 GroupController::targetSetting(float z) {
  std::vector<int> organs = organsOf(antigentype);
  if (organs.empty()) return {0.0f, 0.0f, 0.0f};
  return getVByOrganList(organs, z);
}

// Each valid entry has an equal chance, and an index outside the tables is dropped. For "putao"
// the list {0, 3, 8} gives three centres, so a pick of 1 yields organ 3. The centre's own z is
// replaced by `z`.
vt::Vec3 GroupController::getVByOrganList(const std::vector<int>& organlist, float z) {
  std::vector<vt::Vec3> centres;
  for (int index : organlist) {
    if (index >= 0 && static_cast<size_t>(index) < organpositionlist.size()) {
      centres.push_back(organpositionlist[static_cast<size_t>(index)]);
    } else if (index >= 0 && static_cast<size_t>(index) < utils::organcentres.size()) {
      // Before the component has started the centres come from the shared table.
      centres.push_back(utils::organcentres[static_cast<size_t>(index)]);
    }
  }
  if (centres.empty()) return {0.0f, 0.0f, z};
  int pick = vt::Engine::current().random().range(0, static_cast<int>(centres.size()));
  const vt::Vec3& centre = centres[static_cast<size_t>(pick)];
  return {centre.x, centre.y, z};
}

void GroupController::startAttacking() {
  if (vt::PathAgent* own = agent()) own->setEnabled(false);
  // A repeated call still halts the agent but returns here, which keeps the riders from entering
  // `reachedAntigen` twice.
  if (currentstate == "attacking") return;
  currentstate = "attacking";
  for (const auto& rider : followlist) {
    if (!living(rider)) continue;
    releaseConstrain(rider.get());
    reachedAntigen.push_back(rider);
  }
}

// Undoes the freezing and parenting done in `actionStart`. A rider left as a child would be
// dragged along when the group moves back to its base.
void GroupController::releaseConstrain(vt::GameObject* gb) {
  if (!gb) return;
  if (vt::Rigidbody2D* body = gb->getComponent<vt::Rigidbody2D>()) {
    body->clearConstraints();
    body->setKinematic(false);
  }
  Antigenmind* mind = commander();
  vt::GameObject* container = mind ? &mind->gameObject() : Finder::Setantigen();
  if (container) gb->setParent(container, true);
}

// One order goes out per attack period, to the first living member of `reachedAntigen`; those
// behind it get their turn after it has died.
void GroupController::sendCommand() {
  for (const auto& entry : reachedAntigen) {
    if (!living(entry)) continue;
    vt::GameObject* member = entry.get();
    Baseantiprt* b = member->getComponent<Baseantiprt>();
    if (!b) return;
    // The behaviours ignore orders while "assembling": the state is lifted for this one.
    b->mystate.clear();
    handleDifferentAntitype(member);
    b->mystate = "assembling";
    return;
  }
}

void GroupController::handleDifferentAntitype(vt::GameObject* obj) {
  if (!obj) return;
  if (antigentype == Identifiers::lianqiu) {
    if (auto* act = obj->getComponent<Lianqiuact>()) act->process(100, "yes");
  } else if (antigentype == Identifiers::putao) {
    if (auto* act = obj->getComponent<Putaoact>()) act->process(100, "yes");
  } else if (antigentype == Identifiers::shuyi) {
    if (auto* act = obj->getComponent<shuyiact>()) act->process(100, "yes");
  } else if (antigentype == Identifiers::youmen) {
    if (auto* act = obj->getComponent<Youmenact>()) act->process(100, "yes");
  }
}

// The rate is measured against MAXCOUNTS, not against the members that joined. If MAXCOUNTS were
// 20, two living members would give 0.1 and keep the group, while one would give 0.05 and dissolve
// it.
void GroupController::needDissolve() {
  int alive = livingcount();
  aliverate = static_cast<float>(alive) / static_cast<float>(MAXCOUNTS);
  if (aliverate >= 0.1f) return;
  membergathered = 0;
  currentstate.clear();
  gatheringtime = 0.0f;
  std::vector<vt::Ref<vt::GameObject>> survivors = std::move(antilist);
  antilist = {};
  followlist = {};
  reachedAntigen = {};
  transform().setPosition({groupposition.x, groupposition.y, groupz});
  // Its own agent stays at the base with it instead of walking on to the old target.
  if (vt::PathAgent* own = agent()) {
    own->setEnabled(false);
    own->stop();
  }
  for (const auto& entry : survivors) {
    if (!living(entry)) continue;
    if (Baseantiprt* b = entry->getComponent<Baseantiprt>()) {
      // With an empty second argument this affects "velocity" survivors alone, whose path speed
      // becomes twice STATICMAXSPEED.
      b->changeMaxSpeed(2.0f, "");
      b->followmode.clear();
    }
    // Survivors stay listed, so they count towards the next living rate and are sent off again by
    // the next `actionStart`.
    antilist.push_back(entry);
  }
}

// Holds the group when it is near its target and exactly two other groups are attacking close to
// that same target. The result is worked out afresh each time, so a held group is let go at the
// first check where this no longer applies.
void GroupController::brakeBlock() {
  int crowding = 0;
  Antigenmind* mind = commander();
  if (mind) {
    for (const auto& other : mind->grouplistmgr) {
      GroupController* group = other ? other->getComponent<GroupController>() : nullptr;
      if (!group || group == this || group->currentstate != "attacking") continue;
      // Exact comparison of floats works here because targets are copied from the same table of
      // centres, not computed.
      if (group->thetgts.x != thetgts.x || group->thetgts.y != thetgts.y) continue;
      vt::Vec3 at = group->transform().position();
      if (utils::distanceCalculate(at.x - thetgts.x, at.y - thetgts.y) <= 25.0f) ++crowding;
    }
  }
  vt::Vec3 here = transform().position();
  brakenow =
      utils::distanceCalculate(here.x - thetgts.x, here.y - thetgts.y) <= 64.0f && crowding == 2;
  if (vt::PathAgent* own = agent()) own->setEnabled(!brakenow);
}

void GroupController::disablePathagentandCollider(bool value) {
  if (vt::PathAgent* own = agent()) own->setEnabled(value);
  if (vt::Collider2D* area = gameObject().getComponent<vt::Collider2D>()) area->setEnabled(value);
}

// Redirects the living members to the base; the group's own agent and collider are left as they
// are.
void GroupController::startAsseble() {
  currentstate = "gathering";
  for (const auto& entry : antilist) {
    if (living(entry)) sendToBase(*entry.get());
  }
}

// Halts a member's walk; `sendToBase` can set it going again, as it enables the agent and gives it
// a new destination.
void GroupController::disablePathagentWhenEntered(vt::GameObject* obj) {
  vt::PathAgent* walker = obj ? obj->getComponent<vt::PathAgent>() : nullptr;
  if (!walker) return;
  walker->setEnabled(false);
  walker->stop();
}
