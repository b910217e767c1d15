/*
 * Turns a command step into reproduction, movement and a shot. `process` takes one draw, passes it
 * to the type's own conditions and calls `product`, `wander` and `fire` in an order that depends
 * on `reproducesLast`. `product` just schedules; the births run later in `generateDetail`, which
 * counts them and frees `buildingstart` when the batch is complete. Births use the template that
 * `start` loaded.
 */
#include "pathogens/Bacteriaact.h"

#include "core/Finder.h"
#include "core/Globaldatas.h"
#include "core/Identifiers.h"
#include "core/utils.h"
#include "pathogens/Antigenmind.h"
#include "pathogens/Bacteriabullet.h"
#include "pathogens/Baseantiprt.h"
#include "pathogens/Pathogenbirth.h"
#include "platform/core/Engine.h"
#include "platform/path/PathAgent.h"
#include "platform/physics/Collider2D.h"

namespace {
float draw() { return vt::Engine::current().random().value(); }
}  // namespace

Bacteriaact::Bacteriaact(std::string antigentype)
    : antigentype_(std::move(antigentype)), antigenindex_(utils::antigenindex(antigentype_)) {}

Antigenmind* Bacteriaact::commander() const { return Finder::Setatgmind(); }

Baseantiprt* Bacteriaact::Setbst() {
  if (!bst_) bst_ = gameObject().getComponent<Baseantiprt>();
  return bst_.get();
}

void Bacteriaact::start() {
  antigencontainer = Finder::Setantigen();
  if (Antigenmind* mind = commander()) fillHomeLists(*mind);
  theresults = loadTemplate();
  finishinit = true;
}

// Activations before `start` has finished are skipped. A bacterium killed in mid-batch would
// otherwise come back with `buildingstart` still set, and `product` would refuse new batches.
void Bacteriaact::onEnable() {
  if (!finishinit) return;
  isrootanti = false;
  buildingstart = false;
  callbackcounts = 0;
  virusstate = "standingby";
  // Births scheduled in an earlier life belong to a batch that is over now.
  cancelInvoke("generateDetail");
}

size_t Bacteriaact::aliveOfType() const {
  Antigenmind* mind = commander();
  if (!mind) return 0;
  auto it = mind->antigenlists.find(antigenindex_);
  return it == mind->antigenlists.end() ? 0 : it->second.size();
}

bool Bacteriaact::inDecline() const {
  Antigenmind* mind = commander();
  if (!mind || antigenindex_ < 0 || static_cast<size_t>(antigenindex_) >= mind->periodstack.size())
    return false;
  const std::vector<std::string>& period = mind->periodstack[static_cast<size_t>(antigenindex_)];
  return !period.empty() && period.back() == "decline";
}

void Bacteriaact::process(int currentallivecounts, const std::string& bygroup) {
  Baseantiprt* own = Setbst();
  if (!own || own->mystate == "assembling") return;
  float r = draw();
  bool i = own->varitiontype == Identifiers::intelligent;
  bool g = bygroup == "yes";
  int c = currentallivecounts;

  // Called for aooc bacteria too, though their own list then replaces the result; any draws it
  // makes are still taken.
  const CellList* targets = &chooseTargets();
  if (own->varitiontype == Identifiers::aooc) targets = &own->aooclist;

  bool allowed = aliveOfType() < static_cast<size_t>(Globaldatas::MAX_bacteria) &&
                 reproductionDraw(r, c, i, g) && own->canGenerateJudge();
  bool reproduce = false;
  // In decline a second draw lets about one permitted reproduction in ten through: 0.95 passes,
  // 0.5 does not.
  if (allowed) reproduce = inDecline() ? draw() > 0.9f : true;
  if (reproduce && !reproducesLast()) product();

  if (wanderCondition(r, c, i, g)) {
    if (!targets->empty()) {
      wander(*targets);
    } else if (!reproducesLast()) {
      // With nothing to wander to, the step ends here and the shot below is skipped too; a batch
      // started above stays scheduled.
      return;
    }
  }
  if (fireCondition(r, c, i, g)) fire();
  if (reproduce && reproducesLast()) product();
}

// With 5 cells a draw of 0.9 gives 0.9 × 4 = 3.6, so index 3. The list must not be empty;
// `process` checks that before the call.
void Bacteriaact::wander(const CellList& targets) {
  // The float draw times (count - 1), truncated: the last cell needs a draw of exactly 1.
  int index = static_cast<int>(draw() * static_cast<float>(static_cast<int>(targets.size()) - 1));
  vt::GameObject* cell = targets[static_cast<size_t>(index)].get();
  Baseantiprt* own = Setbst();
  vt::PathAgent* agent = own ? own->Setpathagent() : nullptr;
  if (!cell || !agent) return;
  agent->setEnabled(true);
  agent->canMove = true;
  agent->setDestination(cell->transform().position());
}

void Bacteriaact::fire() {
  vt::Collider2D* collider = gameObject().getComponent<vt::Collider2D>();
  if (!collider || !collider->enabled() || !bulletprfb) return;
  // The shot starts as a child of the bacterium and gets its world position below; `gun` is set
  // because the hit test finds the shooter through it.
  vt::GameObject& bullet = vt::Engine::current().instantiate(*bulletprfb, &gameObject());
  if (Bacteriabullet* shot = bullet.getComponent<Bacteriabullet>()) shot->gun = &gameObject();
  bullet.transform().setPosition(transform().position());
}

void Bacteriaact::product() {
  if (buildingstart) return;
  buildingstart = true;
  Pathogenbirth::scheduleBatch(*this, 2.0f, [this] { generateDetail(); });
}

void Bacteriaact::generateDetail() {
  if (!gameObject().activeInHierarchy()) return;
  // Counted before the cap is checked, so a dropped birth still uses up its place and the batch
  // can reach its end.
  callbackcounts += 1;
  Antigenmind* mind = commander();

  // Several batches may be pending when the type reaches its cap; their births beyond it are
  // dropped, so that the cap holds exactly.
  Baseantiprt* own = Setbst();
  if (own && aliveOfType() < static_cast<size_t>(Globaldatas::MAX_bacteria)) {
    if (vt::GameObject* child = Pathogenbirth::takeChild(mind, antigenindex_, theresults)) {
      // Registered last, once it is what it will be: a group it joins keeps it, and the next
      // birth counts it.
      Pathogenbirth::deliver(*child, *own, antigentype_, mind);
    }
  }

  if (callbackcounts == Globaldatas::GENERATECOUNTS) {
    callbackcounts = 0;
    buildingstart = false;
  }
}
