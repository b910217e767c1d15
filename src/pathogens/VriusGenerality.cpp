/*
 * Drives a virus through its life: it picks a free organ cell, walks there, hides inside, releases
 * a batch of children and dies. Each call of process first refreshes virusstate from the host's
 * condition, then either starts a batch or searches for a host. The host cell and the virus refer
 * to each other, and the cell's istarget flag keeps other viruses from choosing it. Births run as
 * delayed calls, and the one that completes the count ends the batch and the mother with it.
 */
#include "pathogens/VriusGenerality.h"

#include "body/Baseorgancell.h"
#include "core/Finder.h"
#include "core/Globaldatas.h"
#include "core/Identifiers.h"
#include "core/utils.h"
#include "pathogens/Antigenmind.h"
#include "pathogens/Baseantiprt.h"
#include "pathogens/Infectedcellmark.h"
#include "pathogens/Pathogenbirth.h"
#include "platform/core/Engine.h"
#include "platform/path/PathAgent.h"

namespace {
float draw() { return vt::Engine::current().random().value(); }

Baseorgancell* organcell(vt::GameObject* object) {
  return object ? object->getComponent<Baseorgancell>() : nullptr;
}
}  // namespace

Baseantiprt* VriusGenerality::Setprt() {
  if (!btp) btp = gameObject().getComponent<Baseantiprt>();
  return btp.get();
}

bool VriusGenerality::holdsVirus(const vt::GameObject& cell) {
  const Baseorgancell* organ = cell.getComponent<Baseorgancell>();
  if (!organ || organ->iskilled || !organ->isinfected) return false;
  const vt::GameObject* virus = organ->parasite.get();
  const VriusGenerality* v = virus ? virus->getComponent<VriusGenerality>() : nullptr;
  // The link has to agree from both ends: the cell names the virus as its parasite, and the virus
  // has arrived and names this cell as its host.
  const Baseantiprt* b = virus ? virus->getComponent<Baseantiprt>() : nullptr;
  // A parasite that died since (and was perhaps revived elsewhere) no longer counts.
  return v && b && b->sleeptype != "die" && v->reachhost && v->host.get() == &cell;
}

void VriusGenerality::start() {
  specialname = type_;
  // The commander comes before the host list because a type's homeList may read from it.
  atmd = Finder::Setatgmind();
  theresults = loadTemplate();
  initTypeFields();
  startTempList();
}

void VriusGenerality::initTempList() {
  const CellList* home = homeList();
  if (!home) return;
  Baseantiprt* b = Setprt();
  // An aooc virus takes its own list instead of the home organ's, but only if the home list
  // exists.
  templiverlist = b && b->varitiontype == Identifiers::aooc ? b->aooclist : *home;
}

void VriusGenerality::onEnable() {
  Baseantiprt* b = Setprt();
  // The first enable only sets finishinit. Later ones reset the virus only when it comes back from
  // death; one shown again inside its cell has sleeptype "incell" and keeps its host and batch.
  if (finishinit && b && b->sleeptype == "die") {
    isrootanti = false;
    buildingstart = false;
    callbackcounts = 0;
    virusstate = "standingby";
    isinmindcell = false;
    instruct.clear();
    host.reset();
    reachhost = false;
    if (vt::PathAgent* agent = b->Setpathagent()) agent->setEnabled(true);
    // Births scheduled in an earlier life belong to a batch that ended with it.
    cancelInvoke("generateDetail");
    initTempList();
  }
  finishinit = true;
}

int VriusGenerality::aliveOfType() const {
  // Falls back to a lookup while start has not yet set atmd.
  Antigenmind* mind = atmd ? atmd.get() : Finder::Setatgmind();
  if (!mind) return 0;
  auto it = mind->antigenlists.find(utils::antigenindex(type_));
  return it == mind->antigenlists.end() ? 0 : static_cast<int>(it->second.size());
}

bool VriusGenerality::inDecline() const {
  Antigenmind* mind = atmd ? atmd.get() : Finder::Setatgmind();
  int index = utils::antigenindex(type_);
  // An unknown type or one without a period entry counts as not declining.
  if (!mind || index < 0 || static_cast<size_t>(index) >= mind->periodstack.size()) return false;
  const std::vector<std::string>& period = mind->periodstack[static_cast<size_t>(index)];
  return !period.empty() && period.back() == "decline";
}

void VriusGenerality::process() {
  setCurrentVirusState("byprocess");
  bool reproduce = false;
  if (virusstate == "insidewaitingorder" && aliveOfType() < MAX_virus) {
    // In decline about one call in ten reproduces; otherwise each call below the cap does.
    reproduce = inDecline() ? draw() > 0.9f : true;
  }
  bool search = virusstate == "standingby";
  if (reproduce) {
    // The state refresh has just deactivated a virus inside its cell, and generateDetail does
    // nothing on an inactive object, so it is switched on before the batch is scheduled.
    setActiveState(true);
    product();
  }
  if (search) {
    setActiveState(true);
    gotoHost();
  }
}

std::string VriusGenerality::setCurrentVirusState(const std::string& /*trigger*/) {
  vt::GameObject* cellobject = host.get();
  if (!cellobject) {
    host.reset();
    virusstate = "standingby";
    return virusstate;
  }
  Baseorgancell* cell = organcell(cellobject);
  // A host object without a Baseorgancell counts as alive.
  bool killed = cell && cell->iskilled;
  if (!killed && reachhost) {
    virusstate = "insidewaitingorder";
    setActiveState(false);
    // The mark is shown only by the virus the cell holds as its parasite.
    if (cell && cell->isinfected && cell->parasite.get() == &gameObject()) {
      Infectedcellmark::show(*cellobject, type_);
    }
  } else if (!reachhost && instruct == "pathfinding") {
    virusstate = "inpathfinding";
    if (Baseantiprt* b = Setprt()) b->renderSprite(true);
  } else if (killed && reachhost) {
    virusstate = "standingby";
    host.reset();
  }
  return virusstate;
}

void VriusGenerality::setActiveState(bool state) {
  Baseantiprt* b = Setprt();
  if (b) {
    b->renderSprite(state);
    // Set before deactivation, so that the next onEnable does not take the virus for a dead one.
    if (!state) b->sleeptype = "incell";
  }
  gameObject().setActive(state);
}

void VriusGenerality::findHost() {
  chooseSearchList();
  // A root virus keeps the host it has at this point; the others drop theirs and take the first
  // free cell in list order, or end up with none.
  if (isrootanti) return;
  host.reset();
  for (const vt::Ref<vt::GameObject>& candidate : templiverlist) {
    Baseorgancell* cell = organcell(candidate.get());
    if (cell && !cell->istarget && !cell->iskilled && !cell->isinfected) {
      host = candidate;
      return;
    }
  }
}

void VriusGenerality::gotoHost() {
  findHost();
  vt::GameObject* cellobject = host.get();
  if (!cellobject) return;
  instruct = "pathfinding";
  Baseantiprt* b = Setprt();
  if (vt::PathAgent* agent = b ? b->Setpathagent() : nullptr) {
    agent->setEnabled(true);
    agent->canMove = true;
    agent->setDestination(cellobject->transform().position());
    agent->searchPath();
  }
  // Reserves the cell, so findHost passes over it for other viruses while this one is still
  // walking.
  if (Baseorgancell* cell = organcell(cellobject)) cell->istarget = true;
}

void VriusGenerality::product() {
  // Repeated orders during a batch stop here, since buildingstart stays set until the virus is
  // reset after a death.
  if (!host || buildingstart) return;
  buildingstart = true;
  Pathogenbirth::scheduleBatch(*this, 1.0f, [this] { generateDetail(); });
}

void VriusGenerality::generateDetail() {
  if (!gameObject().activeInHierarchy()) return;
  // Counted before the cap check, so a birth dropped at the cap still brings the batch nearer its
  // end.
  callbackcounts += 1;
  // Several mothers may have batches pending as the type nears its cap; their births at the
  // cap are dropped so that the cap holds exactly.
  Baseantiprt* own = Setprt();
  if (own && aliveOfType() < MAX_virus) {
    Antigenmind* mind = atmd.get();
    if (vt::GameObject* child =
            Pathogenbirth::takeChild(mind, utils::antigenindex(type_), theresults)) {
      // Registered last, so the runner files it under its new variation.
      Pathogenbirth::deliver(*child, *own, specialname, mind);
    }
  }
  if (callbackcounts == Globaldatas::GENERATECOUNTS) endBatch();
}

void VriusGenerality::endBatch() {
  vt::GameObject* cellobject = host.get();
  Baseorgancell* cell = organcell(cellobject);
  if (hosttype == "organcell") {
    // An organ cell is handed to lifeController with the virus as cause; any other host is only
    // freed, and only if this virus is still its parasite.
    if (cell) cell->lifeController(true, Identifiers::causevirus);
  } else if (cell && cell->parasite.get() == &gameObject()) {
    cell->istarget = false;
    cell->isinfected = false;
  }
  if (Antigenmind* mind = atmd.get()) mind->killAntigen(&gameObject(), "selfdie");
}
