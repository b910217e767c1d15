#include "pathogens/Antigenmind.h"

#include <algorithm>
#include <cctype>

#include "body/Baseorgancell.h"
#include "body/Bodyhud.h"
#include "body/Mindcontroller.h"
#include "core/AudioEngineController.h"
#include "core/Finder.h"
#include "core/Globaldatas.h"
#include "core/Identifiers.h"
#include "core/Stageprogress.h"
#include "core/utils.h"
#include "pathogens/Baseantiprt.h"
#include "pathogens/CancerRunner.h"
#include "pathogens/Commando.h"
#include "pathogens/GroupController.h"
#include "pathogens/Kesaact.h"
#include "pathogens/Lianqiuact.h"
#include "pathogens/Livervirusact.h"
#include "pathogens/Putaoact.h"
#include "pathogens/Youmenact.h"
#include "pathogens/kuangquanact.h"
#include "pathogens/liuganact.h"
#include "pathogens/shuyiact.h"
#include "pathogens/virusRunner.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace {
using CellList = Antigenmind::CellList;

CellList tagged(std::string_view tag) {
  CellList out;
  for (vt::GameObject* object : vt::Engine::current().findWithTag(tag)) out.emplace_back(object);
  return out;
}
}  // namespace

// Reads the first run of digits only, so "stage12b3" gives 12, and a name without digits gives
// none. The limit is tested after each digit, which keeps the sum far from overflow and the final
// cast within int.
std::optional<int> Antigenmind::stageNumber(const std::string& name) {
  auto begin =
      std::find_if(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
  if (begin == name.end()) return std::nullopt;
  long long value = 0;
  for (auto it = begin; it != name.end() && std::isdigit(static_cast<unsigned char>(*it)); ++it) {
    value = value * 10 + (*it - '0');
    if (value > 1'000'000'000) return std::nullopt;
  }
  return static_cast<int>(value);
}

// Looked up on first need and kept. Null when this object has no such component, in which case the
// next call looks again.
virusRunner* Antigenmind::Setrunner() {
  if (!runner) runner = gameObject().getComponent<virusRunner>();
  return runner.get();
}

CancerRunner* Antigenmind::Setcarunner() {
  if (!carunner) carunner = gameObject().getComponent<CancerRunner>();
  return carunner.get();
}

// The order matters. The cell lists must be filled before findHostPosition draws from them,
// Commando's locations must be set before the groups ask for theirs, and the groups must exist
// before initAntigenType, because selectGroup hands them out.
void Antigenmind::start() {
  vt::Engine& engine = vt::Engine::current();
  if (vt::GameObject* canvas = Finder::findByPath("Canvas")) {
    if (vt::GameObject* dot = engine.instantiate("dot", canvas)) dot->setName("dot");
  }
  vt::setLogEnabled(false);
  engine.time().targetFrameRate = 60;
  Setrunner();
  Setcarunner();

  lungcelllist = tagged("lungcell");
  heartcelllist = tagged("heartcell");
  stomachcelllist = tagged("stocell");
  intestinecelllist = utils::RandomSortList(tagged("intestinecell"));

  initAntigentypelist();
  if (Commando* commando = gameObject().getComponent<Commando>()) commando->initLocation();
  initGroupController();

  if (gamemode == "campaign") {
    stageconfig = gameObject().getComponent<Battlesetup>();
    if (stageconfig) {
      stageconfig->init();
      initAntigenType(stageconfig->battleAntigenIndex());
    }
  } else if (gamemode == "skirmish") {
    btleFld = gameObject().getComponent<Battlesetup>();
    if (btleFld) {
      btleFld->init();
      initAntigenType(btleFld->battleAntigenIndex());
    }
  }

  if (win) {
    engine.instantiate("victorybtn", win.get());
    win->setActive(false);
  }
}

// Seconds between command cycles; 0.5 when no battle setup applies.
float Antigenmind::looptime() const {
  if (gamemode == "campaign" && stageconfig) return stageconfig->getLoopTime();
  if (gamemode == "skirmish" && btleFld) return btleFld->getLoopTime();
  return 0.5f;
}

// Killed pathogens stay as inactive children, so the died pools are subtracted: 12 children with 3
// in the pools give 9. Every child counts, so an unrelated object parented here would hold off a
// campaign victory.
int Antigenmind::livingcounts() const {
  int dead = 0;
  for (const auto& [index, pool] : diedantilists) dead += static_cast<int>(pool.size());
  return static_cast<int>(gameObject().children().size()) - dead;
}

void Antigenmind::update() {
  float dt = vt::Engine::current().time().deltaTime;
  if (gamemode == "campaign" || gamemode == "skirmish") {
    // The clocks below stand still until polling starts, so the time spent placing the root does
    // not count towards the first victory check.
    if (haswin || !startpolling) return;
    frame += dt;
    periodframe += dt;
    loopvictoryjudge += dt;
    victory1loop += dt;
    if (frame >= looptime()) {
      // The remainder is dropped: at most one cycle per frame.
      frame = 0.0f;
      receiveSlacking();
      sendCommand();
    }
    if (periodframe >= 10.0f) {
      periodframe = 0.0f;
      watchPeriodChange();
    }
    // loopvictoryjudge is not reset, so it acts as a 30 s grace period; after it, victory1loop
    // spaces the checks a little over one second apart. Without the grace, a battle could be won
    // before the root has multiplied.
    if (loopvictoryjudge >= 30.0f && victory1loop > 1.0f) {
      victory1loop = 0.0f;
      victoryJudge(livingcounts());
    }
    return;
  }
  // Other modes get no orders and no period changes here, and their grace period runs from the
  // first frame.
  loopvictoryjudge += dt;
  victory1loop += dt;
  if (!haswin && loopvictoryjudge >= 30.0f && victory1loop > 1.0f) {
    victory1loop = 0.0f;
    victoryJudge(livingcounts());
  }
}

void Antigenmind::initAntigentypelist() {
  // Makes repeated calls harmless. addAntigen and killAntigen call this too, so that the tables
  // exist even if they run before start; without the test the vectors would grow past ten entries
  // and lose their match with the type indices.
  if (antigenlists.size() == 10) return;
  for (int i = 0; i < 10; ++i) {
    antigenlists[i] = AntigenTable{};
    fobiddenArmy.emplace_back();
    antigencountslist.push_back(0);
    diedantilists[i] = AntigenTable{};
    periodstack.push_back({"growthing"});
  }
}

int Antigenmind::getAntiIndex(const std::string& antigentype) const {
  for (size_t i = 0; i < antigentypelist.size(); ++i) {
    if (antigentypelist[i] == antigentype) return static_cast<int>(i);
  }
  return -1;
}

void Antigenmind::initGroupController() {
  Commando* commando = gameObject().getComponent<Commando>();
  if (!groupprefab || !commando) return;
  vt::Engine& engine = vt::Engine::current();
  for (int i = 0; i < 6; ++i) {
    vt::GameObject& group = engine.instantiate(*groupprefab, gameObject().parent());
    std::string name = "group" + std::to_string(commando->orderindex);
    group.setName(name);
    vt::Vec3 base = commando->returnTheLocation();
    if (GroupController* controller = group.getComponent<GroupController>()) {
      controller->initOptions(name, base);
    }
    grouplistmgr.emplace_back(&group);
  }
}

// Gives the type up to four groups that are not taken yet. Of the six groups made at start, a
// second type would therefore get the remaining two. The index must be valid for antigentypelist.
void Antigenmind::selectGroup(int index) {
  currentantigentypelist.push_back(index);
  int given = 0;
  for (const auto& group : grouplistmgr) {
    GroupController* controller = group ? group->getComponent<GroupController>() : nullptr;
    if (!controller || controller->selected) continue;
    controller->antigentype = antigentypelist[static_cast<size_t>(index)];
    controller->selected = true;
    if (++given == 4) break;
  }
}

void Antigenmind::initAntigenType(float antiindex) {
  // The fraction is cut off, so 4.7 selects type 4.
  int index = static_cast<int>(antiindex);
  if (index < 0 || index >= 10) return;
  selectGroup(index);
  // The position in this array is the type index, so its order must agree with antigentypelist and
  // with the cases in findHostPosition.
  const std::array<const vt::Template*, 10> roots{
      kesaprefab,    hivprefab,   yiganprefab, kuangquanprefab, liuganprefab,
      lianqiuprefab, putaoprefab, shuyiprefab, youmenprefab,    cancerprefab};
  const vt::Template* tmpl = roots[static_cast<size_t>(index)];
  if (!tmpl) return;
  vt::GameObject& root = vt::Engine::current().instantiate(*tmpl, &gameObject());
  root.setName(antigentypelist[static_cast<size_t>(index)]);
  if (index == 9) {
    if (Baseantiprt* b = root.getComponent<Baseantiprt>())
      b->varitiontype = Identifiers::intelligent;
  }
  // The callback holds a handle and not the reference, because the root may be gone half a second
  // later; findHostPosition accepts null.
  vt::Ref<vt::GameObject> rootref = &root;
  invoke("findHostPosition", 0.5f,
         [this, index, rootref] { findHostPosition(index, rootref.get()); });
}

// Scales the draw by count - 1 and cuts off the fraction: for 5 cells, a draw of 0.5 gives index 2
// and 0.99 gives 3. The count must be checked for zero by the caller before the result is used as
// an index.
int Antigenmind::randomCellIndex(size_t count) const {
  float draw = vt::Engine::current().random().value();
  return static_cast<int>(draw * static_cast<float>(static_cast<int>(count) - 1));
}

void Antigenmind::placeOnRandomCell(vt::GameObject* root, const CellList& cells) {
  if (!root || cells.empty()) return;
  const vt::Ref<vt::GameObject>& cell = cells[static_cast<size_t>(randomCellIndex(cells.size()))];
  if (cell) root->transform().setPosition(cell->transform().position());
}

// Puts the root straight into the infected state, with no approach to a host. Both sides of the
// link are written: the virus learns its host and the cell its parasite. killAntigen later reads
// the host from the virus side.
void Antigenmind::setVirusRootAntigenInit(const CellList& list, VriusGenerality* vg,
                                          vt::GameObject* rootantigen) {
  if (!rootantigen || list.empty()) return;
  vt::GameObject* cell = list[static_cast<size_t>(randomCellIndex(list.size()))].get();
  if (!cell) return;
  rootantigen->transform().setPosition(cell->transform().position());
  if (vg) {
    vg->isrootanti = true;
    vg->names = rootantigen->name();
    vg->host = cell;
    vg->reachhost = true;
  }
  if (Baseorgancell* organcell = cell->getComponent<Baseorgancell>()) {
    organcell->parasite = rootantigen;
    organcell->istarget = true;
    organcell->isinfected = true;
  }
}

// Viruses are bound to a cell of their organ, bacteria are only moved onto one, and cancer goes to
// an organ centre. Type 1 has no case and stays where it was created.
void Antigenmind::findHostPosition(int index, vt::GameObject* root) {
  if (root) {
    switch (index) {
      case 0:
        setVirusRootAntigenInit(tagged("intestinecell"), root->getComponent<Kesaact>(), root);
        break;
      case 2:
        setVirusRootAntigenInit(tagged("livercell"), root->getComponent<Livervirusact>(), root);
        break;
      case 3:
        if (Mindcontroller* mind = Finder::Setmdctlr()) {
          setVirusRootAntigenInit(mind->flatmindcelllist, root->getComponent<kuangquanact>(), root);
        }
        break;
      case 4:
        setVirusRootAntigenInit(lungcelllist, root->getComponent<liuganact>(), root);
        break;
      case 5:
      case 7:
        placeOnRandomCell(root, tagged("lungcell"));
        break;
      case 6:
        placeOnRandomCell(root, tagged("intestinecell"));
        break;
      case 8:
        placeOnRandomCell(root, stomachcelllist);
        break;
      case 9: {
        int centre = vt::Engine::current().random().range(0, 9);
        vt::Vec3 at = utils::organcentres[static_cast<size_t>(centre)];
        // Only x and y come from the organ centre; the root keeps its own depth.
        at.z = root->transform().position().z;
        root->transform().setPosition(at);
        break;
      }
      default:
        break;
    }
  }
  // Set even when the root is gone or no cell was found, since update would otherwise never send
  // orders or judge victory.
  startpolling = true;
}

// An unknown type or a null object is ignored. Viruses and cancer cells are passed on to their
// runner, while bacteria first fill the free list of their type and go to a group once it is full.
void Antigenmind::addAntigen(vt::GameObject* anti, const std::string& antigentype) {
  Setrunner();
  Setcarunner();
  initAntigentypelist();
  int index = getAntiIndex(antigentype);
  if (index < 0 || !anti) return;
  int id = anti->instanceId();
  // A pathogen already listed stops here, so the counts below rise once per life.
  if (!antigenlists[index].add(id, anti)) return;
  // A revived pathogen must leave the died pool, or livingcounts would go on subtracting it.
  diedantilists[index].remove(id);
  antigencountslist[static_cast<size_t>(index)] += 1;
  birthcounts[static_cast<size_t>(index)] += 1;
  if (Identifiers::isVirus(antigentype)) {
    if (runner) runner->addAntigen(anti);
  } else if (Identifiers::isCancer(antigentype)) {
    if (carunner) carunner->addAntigen(anti);
  } else if (Identifiers::isBacterium(antigentype)) {
    CellList& freelist = fobiddenArmy[static_cast<size_t>(index)];
    if (freelist.size() < freelistcapacity) {
      freelist.emplace_back(anti);
    } else if (freelist.size() == freelistcapacity) {
      needAddToGroup(anti, antigentype);
    }
  }
}

// Takes the first group of the same type that has room and whose period allows a new member. When
// none accepts, the pathogen is set to "slacking".
void Antigenmind::needAddToGroup(vt::GameObject* gb, const std::string& antigentype) {
  if (!gb || !Identifiers::isBacterium(antigentype)) return;
  for (const auto& group : grouplistmgr) {
    GroupController* controller = group ? group->getComponent<GroupController>() : nullptr;
    if (!controller || controller->antigentype != antigentype) continue;
    if (controller->isFull() || !controller->judgePeriod()) continue;
    controller->AddMember(gb);
    return;
  }
  if (Baseantiprt* b = gb->getComponent<Baseantiprt>()) b->changeCurrrentState("slacking", "", {});
}

// Takes a pathogen out of play without destroying it: the object is unlisted, put in the died
// pool, parked and deactivated. Objects without a Baseantiprt, or with an unknown type, are left
// alone.
void Antigenmind::killAntigen(vt::GameObject* anti, const std::string& /*byselfdie*/) {
  Baseantiprt* b = anti ? anti->getComponent<Baseantiprt>() : nullptr;
  if (!b) return;
  initAntigentypelist();
  const std::string type = b->antigentype;
  vt::GameObject* host = nullptr;
  if (type == Identifiers::kesa || type == Identifiers::yigan || type == Identifiers::kuangquan ||
      type == Identifiers::liugan) {
    // The host is read before the runner's deleteAntigen and the death reset get to work on the
    // virus.
    if (VriusGenerality* vg = anti->getComponent<VriusGenerality>()) host = vg->host.get();
  }
  int index = getAntiIndex(type);
  if (index < 0) return;
  antigencountslist[static_cast<size_t>(index)] -= 1;
  // The free list holds only bacteria outside groups, so a grouped one needs no search.
  if (!b->groupobj) {
    CellList& freelist = fobiddenArmy[static_cast<size_t>(index)];
    auto it = std::find_if(freelist.begin(), freelist.end(),
                           [anti](const vt::Ref<vt::GameObject>& r) { return r.get() == anti; });
    if (it != freelist.end()) freelist.erase(it);
  }
  int id = anti->instanceId();
  // A kill is counted only if the pathogen was still in the living table.
  if (antigenlists[index].remove(id)) killcounts[static_cast<size_t>(index)] += 1;
  diedantilists[index].add(id, anti);
  if (Identifiers::isVirus(type)) {
    if (Setrunner()) runner->deleteAntigen(anti);
  } else if (Identifiers::isCancer(type)) {
    if (Setcarunner()) carunner->deleteAntigen(anti);
  }
  if (Baseorgancell* cell = host ? host->getComponent<Baseorgancell>() : nullptr) {
    // Releases a cell that was targeted but not yet infected. An infected cell keeps its mark.
    if (cell->istarget && !cell->isinfected) cell->istarget = false;
  }
  // The place of death has to be saved before the move to the parking spot overwrites it.
  vt::Vec3 position = anti->transform().position();
  b->tempposition = position;
  b->positionSetter({parkx, parky, position.z}, "重置");
  b->sleeptype = "die";
  anti->setActive(false);
  b->resetSomeDataForDeath();
}

// Works only while cancer is the sole type in the battle. Each pass kills the oldest listed cell,
// which drops it from the table, so the next pass meets the following one; with 3 cells and a
// count of 5, the fourth pass finds none and returns.
void Antigenmind::selfCancerkill(int thecounts) {
  if (currentantigentypelist != std::vector<int>{9}) return;
  for (int pass = 0; pass < thecounts; ++pass) {
    vt::GameObject* victim = nullptr;
    for (const auto& [id, cell] : antigenlists[9]) {
      if ((victim = cell.get())) break;
    }
    if (!victim) return;
    // The kill comes after the walk has ended, because it erases from the very list the loop
    // iterates.
    killAntigen(victim, "");
  }
}

void Antigenmind::invokerAlivediedBody(vt::GameObject* obj) {
  if (obj) obj->setActive(true);
}

void Antigenmind::letitAlive(vt::GameObject* obj) {
  if (obj) obj->setActive(true);
}

// Offers the current slacking pathogen to the groups again, once per cycle and before the orders
// go out.
void Antigenmind::receiveSlacking() {
  vt::GameObject* slacking = currentslacking.get();
  if (!slacking) return;
  if (Baseantiprt* b = slacking->getComponent<Baseantiprt>())
    needAddToGroup(slacking, b->antigentype);
}

void Antigenmind::sendCommand() {
  for (int index : currentantigentypelist) sendDifferentOrders(index);
}

// Viruses and cancer get one order per type through their runner. For bacteria, one randomly drawn
// member of the free list gets the order, together with the number alive of its type. Type 1
// receives none.
void Antigenmind::sendDifferentOrders(int index) {
  switch (index) {
    case 0:
    case 2:
    case 3:
    case 4:
      if (Setrunner()) runner->runTheProcess(antigentypelist[static_cast<size_t>(index)]);
      return;
    case 5:
    case 6:
    case 7:
    case 8: {
      const CellList& freelist = fobiddenArmy[static_cast<size_t>(index)];
      int pick = randomCellIndex(freelist.size());
      // With an empty list the drawn index means nothing, so this test has to come before any use
      // of it.
      if (freelist.empty() || pick < 0 || !freelist[static_cast<size_t>(pick)]) return;
      vt::GameObject* bacterium = freelist[static_cast<size_t>(pick)].get();
      int alive = antigencountslist[static_cast<size_t>(index)];
      // A plain order: groups pass "yes" for theirs.
      if (index == 5) {
        if (auto* act = bacterium->getComponent<Lianqiuact>()) act->process(alive, "");
      } else if (index == 6) {
        if (auto* act = bacterium->getComponent<Putaoact>()) act->process(alive, "");
      } else if (index == 7) {
        if (auto* act = bacterium->getComponent<shuyiact>()) act->process(alive, "");
      } else if (auto* act = bacterium->getComponent<Youmenact>()) {
        act->process(alive, "");
      }
      return;
    }
    case 9:
      if (Setcarunner()) carunner->runTheProcess();
      return;
    default:
      return;
  }
}

// The three tests run in sequence on the same string, so one call can pass through several
// periods. Growth turns to "heyday" above 200 living pathogens, but "heyday" lasts until the
// number falls to 100: at 150 a growing type stays "growthing", while one in "heyday" stays there.
// A type in "decline" returns to "heyday" at 101.
void Antigenmind::watchPeriodChange() {
  for (size_t i = 0; i < periodstack.size() && i < 10; ++i) {
    size_t n = antigenlists[static_cast<int>(i)].size();
    std::string& s = periodstack[i].back();
    if (s == "growthing") s = n > 200 ? "heyday" : "growthing";
    if (s == "heyday") s = n > 100 ? "heyday" : "decline";
    if (s == "decline") s = n > 100 ? "heyday" : "decline";
  }
}

void Antigenmind::victoryJudge(int counts) {
  if (haswin) return;
  // A lost battle stays lost: it goes on behind the defeat panel, but no victory follows.
  vt::GameObject* canvas = win ? win->parent() : vt::Engine::current().find("Canvas");
  if (const Bodyhud* hud = canvas ? canvas->getComponent<Bodyhud>() : nullptr) {
    if (hud->hasdefeated()) return;
  }
  bool won = gamemode == "skirmish" ? counts <= 10 : counts == 0;
  if (!won) return;
  haswin = true;
  vt::Engine& engine = vt::Engine::current();
  AudioEngineController::play("winsource");
  if (vt::GameObject* panel = win.get()) {
    panel->setActive(true);
    if (auto* animator = panel->getComponent<vt::Animator>()) animator->setBool("showfly", true);
  }
  if (gamemode == "skirmish") return;
  if (std::optional<int> n = stageNumber(engine.scenes().activeName())) {
    Stageprogress::recordVictory(*n);
  }
}
