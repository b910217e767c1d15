#include "control/Thecelltable.h"

#include <algorithm>

#include "immune/Specificcellfunction.h"
#include "platform/core/Engine.h"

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
