#include "immune/Radarmonitor.h"

#include <algorithm>
#include <string>

#include "body/Baseorgancell.h"
#include "core/Identifiers.h"
#include "immune/Dcellspciialfn.h"
#include "immune/Specificcellfunction.h"
#include "pathogens/Baseantiprt.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"

namespace {
bool contains(const std::string& text, const char* word) {
  return text.find(word) != std::string::npos;
}

// Gives null when the collider or its object is already destroyed, which the handlers take as
// nothing to do.
vt::GameObject* live(vt::Collider2D& other) {
  if (other.isDestroyed() || other.gameObject().isDestroyed()) return nullptr;
  return &other.gameObject();
}
}  // namespace

void Radarmonitor::start() {
  vt::GameObject* parent = gameObject().parent();
  std::string name = parent ? parent->name() : std::string();
  parentbc = contains(name, "bc") || contains(name, "Bcell");
  istcell = contains(name, "Tcell");
  owner_ = parent ? parent->getComponent<Specificcellfunction>() : nullptr;
  // Queue mode and the T cell's area never act on stays.
  if (queuemode() || !firesOnStay()) muteStays(true);
}

Specificcellfunction* Radarmonitor::cell() const {
  if (Specificcellfunction* owner = owner_.get()) return owner;
  // Covers calls made while `owner_` is empty, for example before `start` has run.
  vt::GameObject* parent = gameObject().parent();
  return parent ? parent->getComponent<Specificcellfunction>() : nullptr;
}

bool Radarmonitor::recognised(const vt::GameObject& other) const {
  const Specificcellfunction* owner = cell();
  const Baseantiprt* b = other.getComponent<Baseantiprt>();
  if (!owner || !b) return false;
  // The object's name serves as the antigen type id, so renaming a pathogen breaks the match with
  // the learnt markers.
  return owner->recognises("MHC_" + other.name() + "+" + b->varitiontype);
}

bool Radarmonitor::admit(vt::GameObject& other) {
  Baseantiprt* b = other.getComponent<Baseantiprt>();
  bool pathogen = other.compareTag(Identifiers::tagvirus);
  if (parentbc && pathogen) {
    // Recognition is tested before the mark is set, so a pathogen this cell cannot recognise stays
    // open to other B cells.
    if (!b || b->markedbytb || !recognised(other)) return false;
    b->markedbytb = true;
    return true;
  }
  if (!istcell) return false;
  // Cancer is the one pathogen a T cell queues by marker; anything else must pass the infected
  // organ test below.
  if (pathogen && other.name() == Identifiers::cancer) return recognised(other);
  Baseorgancell* organ = other.getComponent<Baseorgancell>();
  return organ && organ->isinfected && !organ->iskilled;
}

void Radarmonitor::onTriggerEnter2D(vt::Collider2D& collider) {
  vt::GameObject* other = live(collider);
  if (!other) return;
  if (queuemode()) {
    if (admit(*other)) enemystack.emplace_back(other);
  } else {
    launchBullet(other);
  }
  if (other->compareTag(Identifiers::tagvirus)) sendLeaveMessageToIntellig(other);
}

bool Radarmonitor::carriesMarkerHome() const {
  vt::GameObject* parent = gameObject().parent();
  if (!parent || parent->name() != Identifiers::paneldendritic) return false;
  const Dcellspciialfn* dendritic = parent->getComponent<Dcellspciialfn>();
  return dendritic && !dendritic->mhc.empty();
}

void Radarmonitor::onTriggerStay2D(vt::Collider2D& collider) {
  if (queuemode() || !firesOnStay()) {
    muteStays(true);
    return;
  }
  vt::GameObject* other = live(collider);
  if (!other) return;
  // A busy or deaf cell would ignore a pathogen, so turn those away cheaply; the lymph node
  // still reaches a marker carrier, which no longer hunts.
  const Specificcellfunction* owner = owner_.get();
  if (owner && (owner->bullet || !owner->canlistening) &&
      !other->compareTag(Identifiers::taglymph)) {
    // While its shot is out the cell acts on nothing but the lymph node, and only with a
    // marker to bring home (a capture resumes the stays, see listenerSwitcher).
    vt::GameObject* shot = owner->bullet.get();
    if (shot && !carriesMarkerHome()) muteStaysWhile(*shot);
    return;
  }
  launchBullet(other);
}

void Radarmonitor::onTriggerExit2D(vt::Collider2D& collider) {
  vt::GameObject* other = live(collider);
  if (!other) return;
  if (!queuemode()) {
    // A target on its way out is offered once more, in case the cell has become free since the
    // last event.
    launchBullet(other);
    return;
  }
  bool pathogen = other->compareTag(Identifiers::tagvirus);
  if (!pathogen && !other->getComponent<Baseorgancell>()) return;
  auto it = std::find_if(enemystack.begin(), enemystack.end(),
                         [other](const vt::Ref<vt::GameObject>& r) { return r.get() == other; });
  if (it == enemystack.end()) return;
  if (pathogen) {
    // A target that leaves while still waiting gives up its claim, so it can be queued again
    // later.
    if (Baseantiprt* b = other->getComponent<Baseantiprt>()) b->markedbytb = false;
  }
  enemystack.erase(it);
}

void Radarmonitor::update() {
  if (!queuemode()) return;
  launchcircletime += vt::Engine::current().time().deltaTime;
  if (launchcircletime < launchinterval) return;
  while (!enemystack.empty()) {
    vt::GameObject* entry = enemystack.front().get();
    enemystack.erase(enemystack.begin());
    // Targets that died while waiting are skipped within the same turn and cost no interval.
    if (!entry) continue;
    if (Specificcellfunction* owner = cell()) owner->enemyListner(entry);
    break;
  }
  // The timer also restarts when the queue was empty, so a new target may wait up to about 0.3 s
  // for its shot.
  launchcircletime = 0.0f;
}

void Radarmonitor::launchBullet(vt::GameObject* other) {
  if (!other) return;
  vt::GameObject* parent = gameObject().parent();
  if (!parent) return;
  if (other->compareTag(Identifiers::tagvirus)) {
    if (Specificcellfunction* owner = cell()) owner->enemyListner(other);
  } else if (other->compareTag(Identifiers::taglymph) &&
             parent->name() == Identifiers::paneldendritic) {
    if (Dcellspciialfn* dendritic = parent->getComponent<Dcellspciialfn>()) {
      dendritic->handleCollisionWithLymph();
    }
  }
}

void Radarmonitor::sendLeaveMessageToIntellig(vt::GameObject* obj) {
  Baseantiprt* b = obj ? obj->getComponent<Baseantiprt>() : nullptr;
  if (!b || !Identifiers::isBacterium(b->antigentype)) return;
  // One that is already "assembling" is left alone, so repeated contacts do not restart its
  // special move.
  if (b->varitiontype == Identifiers::intelligent && b->mystate != "assembling")
    b->intelligentSpecial();
}
