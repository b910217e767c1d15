#include "control/Thecelltable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "control/themenus.h"
#include "immune/Cellgenerator.h"
#include "immune/Cellpropertys.h"
#include "immune/Specificcellfunction.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"

namespace {
std::string behaviourType(const vt::GameObject& cell) {
  const Specificcellfunction* function = cell.getComponent<Specificcellfunction>();
  return function ? function->type : std::string();
}
}  // namespace

void Thecelltable::AddMoreimmuneCell(vt::GameObject* gobj) {
  if (!gobj) return;
  aliveimcelllist.emplace_back(gobj);
  std::string type = behaviourType(*gobj);
  auto name = specific2cgnrtr.find(type);
  if (name != specific2cgnrtr.end()) ++raisedcounts[name->second];
  updatePanelAliveCounts(type, "+");
}

void Thecelltable::removeTheCell(vt::GameObject* gobj) {
  if (!gobj || gobj->isDestroyed()) return;
  auto it = std::find_if(aliveimcelllist.begin(), aliveimcelllist.end(),
                         [gobj](const vt::Ref<vt::GameObject>& r) { return r.get() == gobj; });
  if (it != aliveimcelllist.end()) aliveimcelllist.erase(it);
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
  vt::GameObject* ui = canvas.get();
  themenus* hud = ui ? ui->getComponent<themenus>() : nullptr;
  if (!hud) return;
  hud->renderListByinit();
  panellist = hud->immunefactorylist;
  int index = Cellpropertys::indexOf(name->second);
  if (index < 0 || static_cast<size_t>(index) >= panellist.size()) return;
  vt::GameObject* entry = panellist[static_cast<size_t>(index)].get();
  if (Cellgenerator* generator = entry ? entry->getComponent<Cellgenerator>() : nullptr) {
    generator->dynamicPropertyChange(name->second, "alivecounts", count);
  }
}

void Thecelltable::changeImmuneCellSpeed(float rate) {
  for (const auto& ref : aliveimcelllist) {
    vt::GameObject* cell = ref.get();
    Specificcellfunction* function = cell ? cell->getComponent<Specificcellfunction>() : nullptr;
    if (function) function->changeSpeedRate(rate);
  }
}

std::string Thecelltable::grouped(float value) {
  double rounded = std::round(static_cast<double>(value) * 10.0) / 10.0;
  bool negative = rounded < 0.0;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.1f", std::abs(rounded));
  std::string digits(buffer);
  size_t point = digits.find('.');
  std::string whole = digits.substr(0, point);
  std::string out;
  for (size_t i = 0; i < whole.size(); ++i) {
    if (i > 0 && (whole.size() - i) % 3 == 0) out.push_back(',');
    out.push_back(whole[i]);
  }
  return (negative ? "-" : "") + out + digits.substr(point);
}

void Thecelltable::renderMoney() {
  if (vt::Text* text = moneytext.get()) text->text = grouped(money);
}

void Thecelltable::renderProtein() {
  if (vt::Text* text = proteintext.get()) text->text = grouped(protein);
}
