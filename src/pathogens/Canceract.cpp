/*
 * Runs a cancer cell's life as a chain of delayed calls followed by outside orders. Activation
 * leads to `superInit`, which clears the state, may start a migration and schedules the crushing
 * of organ cells. After that each `process` call decides between waiting, thinning, migrating and
 * starting a batch of births. `movingstate` gates an "aooc" cell's choices, while `buildingstart`
 * and `callbackcounts` keep batches from overlapping.
 */
#include "pathogens/Canceract.h"

#include <vector>

#include "body/Baseorgancell.h"
#include "core/Finder.h"
#include "core/Globaldatas.h"
#include "core/Identifiers.h"
#include "core/SourceLoader.h"
#include "core/utils.h"
#include "pathogens/Antigenmind.h"
#include "pathogens/Baseantiprt.h"
#include "pathogens/Pathogenbirth.h"
#include "platform/core/Engine.h"
#include "platform/path/PathAgent.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"

namespace {
// This one index selects the cancer entry in `antigenlists`, `periodstack` and `antigentypelist`,
// so the three must agree on it.
constexpr int kCancerIndex = 9;

float draw() { return vt::Engine::current().random().value(); }
}  // namespace

void Canceract::onEnable() {
  // A leftover birth would add to `callbackcounts` after `superInit` has zeroed it and so cut the
  // new life's first batch short.
  cancelInvoke("generateDetail");
  invoke("superInit", 0.1f, [this] { superInit(); });
}

void Canceract::superInit() {
  antigenmind = Finder::Setatgmind();
  isrootanti = false;
  movingstate.clear();
  virusstate = "standingby";
  buildingstart = false;
  callbackcounts = 0;
  theresults = SourceLoader::Setcancerprefab();
  bst = gameObject().getComponent<Baseantiprt>();
  if (antigenmind && antigenmind->gamemode == "campaign") {
    invoke("init", 0.1f, [this] { init(); });
  } else {
    firstAoocToOrganAction();
  }
  invoke("extrusionOrganCell", 0.5f, [this] { extrusionOrganCell(); });
}

void Canceract::firstAoocToOrganAction() {
  Baseantiprt* b = bst.get();
  // An "aooc" child of an "aooc" parent is not sent here; its `movingstate` stays "" and the first
  // `process` order moves it.
  if (b && b->varitiontype == Identifiers::aooc && b->parentvari != Identifiers::aooc) Moving(true);
}

void Canceract::Moving(bool isaoocroot) {
  Baseantiprt* b = bst.get();
  vt::PathAgent* agent = b ? b->Setpathagent() : nullptr;
  std::optional<vt::Vec3> to;
  if (b && isaoocroot) {
    to = utils::organposition(b->aooctype);
  } else if (b && !b->aooclist.empty()) {
    int pick = vt::Engine::current().random().range(0, static_cast<int>(b->aooclist.size()));
    if (vt::GameObject* cell = b->aooclist[static_cast<size_t>(pick)].get()) {
      to = cell->transform().position();
    }
  }
  // Staying at "" would make `process` try to migrate on every order and keep an "aooc" cell from
  // reproducing.
  if (!agent || !to) {
    // Without a target organ in the scene the line settles where it is.
    movingstate = "reached";
    return;
  }
  // Once the walk has begun, this code does not detect arrival; the state has to be changed
  // through `changeMoveingstate` before the cell may reproduce.
  movingstate = "inpathfinding";
  to->z = transform().position().z;
  agent->setEnabled(true);
  agent->canMove = true;
  agent->setDestination(*to);
}

void Canceract::extrusionOrganCell() {
  vt::Vec3 at = transform().position();
  std::vector<vt::Collider2D*> hits;
  vt::Engine::current().service<vt::PhysicsWorld>().overlapPointAll({at.x, at.y}, hits);
  std::vector<vt::Ref<Baseorgancell>> crushed;
  for (vt::Collider2D* collider : hits) {
    if (auto* cell = collider->gameObject().getComponent<Baseorgancell>())
      crushed.emplace_back(cell);
  }
  // Killing waits until the query results have been read, and each Ref is tested again in case an
  // earlier kill removed its cell.
  for (const vt::Ref<Baseorgancell>& cell : crushed) {
    if (cell) cell->lifeController(true, Identifiers::causecell);
  }
}

int Canceract::aliveCancer() const {
  Antigenmind* mind = antigenmind ? antigenmind.get() : Finder::Setatgmind();
  if (!mind) return 0;
  auto it = mind->antigenlists.find(kCancerIndex);
  return it == mind->antigenlists.end() ? 0 : static_cast<int>(it->second.size());
}

bool Canceract::inDecline() const {
  Antigenmind* mind = antigenmind ? antigenmind.get() : Finder::Setatgmind();
  if (!mind || mind->periodstack.size() <= static_cast<size_t>(kCancerIndex)) return false;
  const std::vector<std::string>& period = mind->periodstack[kCancerIndex];
  return !period.empty() && period.back() == "decline";
}

// An "aooc" cell starts migrating at "", waits at "inpathfinding" and reproduces at "reached";
// other variations reproduce wherever they are. At 800 living cells, 50 are requested for removal
// and this order starts no batch, though a due migration still goes ahead.
void Canceract::process() {
  if (!antigenmind) antigenmind = Finder::Setatgmind();
  if (!bst) bst = gameObject().getComponent<Baseantiprt>();
  Baseantiprt* b = bst.get();
  bool aooc = b && b->varitiontype == Identifiers::aooc;
  bool reproduce = !aooc || movingstate == "reached";
  bool move = aooc && movingstate.empty();
  if (aooc && movingstate == "inpathfinding") return;
  if (aliveCancer() >= MAX_cancer) {
    if (Antigenmind* mind = antigenmind.get()) mind->selfCancerkill(thinning);
    reproduce = false;
    // The thinning may have taken this very cell.
    if (!gameObject().activeInHierarchy()) return;
  }
  // In decline a draw above 0.9 is required, so about one order in ten still starts a batch.
  if (reproduce && (!inDecline() || draw() > 0.9f)) product();
  if (move) Moving(false);
}

void Canceract::product() {
  if (buildingstart) return;
  buildingstart = true;
  Pathogenbirth::scheduleBatch(*this, 2.0f, [this] { generateDetail(); });
}

void Canceract::generateDetail() {
  if (!gameObject().activeInHierarchy()) return;
  // Counted before the cap is checked, so a dropped birth still brings the batch to its end;
  // otherwise `buildingstart` would stay true and block later batches.
  callbackcounts += 1;
  // Batches pending as the cells near their cap drop their births at it.
  Baseantiprt* own = bst.get();
  if (own && aliveCancer() < MAX_cancer) {
    Antigenmind* mind = antigenmind.get();
    if (vt::GameObject* child = Pathogenbirth::takeChild(mind, kCancerIndex, theresults)) {
      Pathogenbirth::deliver(*child, *own, std::string(utils::antigentypelist[kCancerIndex]), mind);
    }
  }
  if (callbackcounts == Globaldatas::GENERATECOUNTS) {
    callbackcounts = 0;
    buildingstart = false;
  }
}

void Canceract::killTarget() {
  if (Baseorgancell* cell = target ? target->getComponent<Baseorgancell>() : nullptr) {
    cell->lifeController(true, Identifiers::causecell);
  }
}
