#include "control/Thecelltable.h"

#include <algorithm>

#include "control/TutorialController.h"
#include "control/aiselect.h"
#include "control/movemap.h"
#include "core/Finder.h"
#include "core/Identifiers.h"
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
  aliveimcelllist.emplace_back(gobj);
  updatePanelAliveCounts(behaviourType(*gobj), "+");
}

void Thecelltable::removeTheCell(vt::GameObject* gobj) {
  if (!gobj) return;
  auto it = std::find_if(aliveimcelllist.begin(), aliveimcelllist.end(),
                         [gobj](const vt::Ref<vt::GameObject>& r) { return r.get() == gobj; });
  if (it != aliveimcelllist.end()) aliveimcelllist.erase(it);
  updatePanelAliveCounts(behaviourType(*gobj), "-");
  vt::Engine::current().destroy(gobj);
}

void Thecelltable::updatePanelAliveCounts(const std::string& type, const std::string& option) {
  auto name = specific2cgnrtr.find(type);
  if (name == specific2cgnrtr.end()) return;
  cellcountsdic[name->second] += option == "+" ? 1 : -1;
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
    if (cell->name() == Identifiers::panelbcell && ++bcells == 2) handleTu2BcellInList();
  }
}

void Thecelltable::handleTu2BcellInList() {
  vt::GameObject* root = canvas ? canvas.get() : Finder::findByPath("Canvas");
  TutorialController* tutorial = root ? root->getComponent<TutorialController>() : nullptr;
  if (tutorial && tutorial->currentstep == 20) tutorial->receiveMsg(false);
}
