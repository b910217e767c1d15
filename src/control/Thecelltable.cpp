#include "control/Thecelltable.h"

#include <algorithm>

#include "control/TutorialController.h"
#include "control/TutorialSteps.h"
#include "control/aiselect.h"
#include "control/movemap.h"
#include "control/themenus.h"
#include "core/Finder.h"
#include "core/Identifiers.h"
#include "immune/Cellgenerator.h"
#include "immune/Cellpropertys.h"
#include "immune/Specificcellfunction.h"
#include "platform/core/Engine.h"
#include "platform/path/PathAgent.h"
#include "platform/render/Camera.h"

namespace {
std::string behaviourType(const vt::GameObject& cell) {
  const Specificcellfunction* function = cell.getComponent<Specificcellfunction>();
  return function ? function->type : std::string();
}
}  // namespace

void Thecelltable::AddMoreimmuneCell(vt::GameObject* gobj) {
  if (!gobj) return;
  // A cell listed already (registered by hand before it started) is not counted twice.
  for (const auto& ref : aliveimcelllist) {
    if (ref.get() == gobj) return;
  }
  // A cell of unknown type is still listed, so deselection and speed changes reach it, but it
  // moves no count.
  aliveimcelllist.emplace_back(gobj);
  std::string type = behaviourType(*gobj);
  auto name = specific2cgnrtr.find(type);
  if (name != specific2cgnrtr.end()) ++raisedcounts[name->second];
  updatePanelAliveCounts(type, "+");
}

void Thecelltable::removeTheCell(vt::GameObject* gobj) {
  // A cell already gone (two shots in one step) is not counted down twice.
  if (!gobj || gobj->isDestroyed()) return;
  auto it = std::find_if(aliveimcelllist.begin(), aliveimcelllist.end(),
                         [gobj](const vt::Ref<vt::GameObject>& r) { return r.get() == gobj; });
  if (it != aliveimcelllist.end()) aliveimcelllist.erase(it);
  // The type is read from the cell's component, so this and the counts come before destroy().
  std::string type = behaviourType(*gobj);
  auto name = specific2cgnrtr.find(type);
  if (name != specific2cgnrtr.end()) ++lostcounts[name->second];
  updatePanelAliveCounts(type, "-");
  vt::Engine::current().destroy(gobj);
}

void Thecelltable::updatePanelAliveCounts(const std::string& type, const std::string& option) {
  auto name = specific2cgnrtr.find(type);
  if (name == specific2cgnrtr.end()) return;
  int& count = cellcountsdic[name->second];
  count += option == "+" ? 1 : -1;
  vt::GameObject* ui = canvas ? canvas.get() : Finder::findByPath("Canvas");
  themenus* hud = ui ? ui->getComponent<themenus>() : nullptr;
  if (hud) {
    hud->renderListByinit();
    panellist = hud->immunefactorylist;
    int index = Cellpropertys::indexOf(name->second);
    vt::GameObject* entry = index >= 0 && static_cast<size_t>(index) < panellist.size()
                                ? panellist[static_cast<size_t>(index)].get()
                                : nullptr;
    if (Cellgenerator* generator = entry ? entry->getComponent<Cellgenerator>() : nullptr) {
      generator->dynamicPropertyChange(name->second, "alivecounts", count);
    }
  }
  TutorialController* tutorial = ui ? ui->getComponent<TutorialController>() : nullptr;
  if (tutorial && tutorial->currentstep == TutorialSteps::kRaiseBcells && cellcountsdic["Bcell"] == 2) {
    invoke("closeImmunepanel", 0.3f, [this] { closeImmunepanel(); });
    tutorial->receiveMsg(false);
  }
}

void Thecelltable::tellTutorial() {
  vt::GameObject* ui = canvas ? canvas.get() : Finder::findByPath("Canvas");
  if (TutorialController* tutorial = ui ? ui->getComponent<TutorialController>() : nullptr) {
    tutorial->receiveMsg(false);
  }
}

void Thecelltable::closeImmunepanel() {
  vt::GameObject* ui = canvas ? canvas.get() : Finder::findByPath("Canvas");
  if (themenus* hud = ui ? ui->getComponent<themenus>() : nullptr) hud->closeGeneratePanel();
}

void Thecelltable::changeImmuneCellSpeed(float rate) {
  // Only cells listed now are changed; AddMoreimmuneCell gives later arrivals no rate.
  for (const auto& ref : aliveimcelllist) {
    vt::GameObject* cell = ref.get();
    Specificcellfunction* function = cell ? cell->getComponent<Specificcellfunction>() : nullptr;
    if (function) function->changeSpeedRate(rate);
  }
}

namespace {
// Avoidance priorities: selected cells push through, the others give way.
constexpr float kSelectedPriority = 0.9f;
constexpr float kUnselectedPriority = 0.5f;

void setPriority(vt::GameObject& cell, float priority) {
  if (vt::PathAgent* agent = cell.getComponent<vt::PathAgent>()) {
    agent->avoidancePriority = priority;
  }
}
}  // namespace

// The list is taken by value, so it stays intact when the caller clears or refills its own.
// Deselecting everything first lets a cell that is in both lists end up selected with priority
// 0.9.
void Thecelltable::HandleImmuneCellSelect(std::vector<vt::Ref<vt::GameObject>> childlist) {
  for (const vt::Ref<vt::GameObject>& ref : aliveimcelllist) {
    vt::GameObject* cell = ref.get();
    if (!cell) continue;
    if (aiselect* select = cell->getComponent<aiselect>()) {
      select->setSelectValue(false, "1");
      select->isShowRadar();
    }
    setPriority(*cell, kUnselectedPriority);
  }
  vt::Camera* view = vt::Camera::main();
  if (movemap* map = view ? view->gameObject().getComponent<movemap>() : nullptr) {
    map->theselectobj = childlist;
  }
  int bcells = 0;
  for (const vt::Ref<vt::GameObject>& ref : childlist) {
    vt::GameObject* cell = ref.get();
    if (!cell) continue;
    aiselect* select = cell->getComponent<aiselect>();
    if (select) select->setSelectValue(true, "2");
    setPriority(*cell, kSelectedPriority);
    if (select) select->isShowRadar();
    // The counter is raised for B cells only and matches 2 once, so three B cells in the list
    // still send one message.
    if (cell->name() == Identifiers::panelbcell && ++bcells == 2) handleTu2BcellInList();
  }
}

void Thecelltable::handleTu2BcellInList() {
  vt::GameObject* root = canvas ? canvas.get() : Finder::findByPath("Canvas");
  TutorialController* tutorial = root ? root->getComponent<TutorialController>() : nullptr;
  if (tutorial && tutorial->currentstep == TutorialSteps::kMultiSelect) tutorial->receiveMsg(false);
}
