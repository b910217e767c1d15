#include "body/ChannelController.h"

#include <array>

#include "body/Intestinecontroller.h"
#include "body/KidneyCotroller.h"
#include "body/Livercontroller.h"
#include "body/Lungmanager.h"
#include "body/Mindcontroller.h"
#include "body/heartcontroller.h"
#include "body/stomachcontroller.h"
#include "core/Globaldatas.h"
#include "pathogens/Baseantiprt.h"
#include "platform/core/Engine.h"

namespace {
struct Candidates {
  std::string_view type;
  std::vector<std::string_view> keys;
};

const std::array<Candidates, 9>& candidateOrgans() {
  static const std::array<Candidates, 9> table{{
      {"b_putao", {"LUNG", "stomach", "liver", "kidney"}},
      {"b_youmen", {"mind", "LUNG", "heart", "liver", "kidney", "intestine"}},
      {"b_shuyi", {"mind", "heart", "stomach", "liver", "kidney", "intestine"}},
      {"b_lianqiu", {"mind", "stomach", "liver", "intestine"}},
      {"v_kuangquan", {"LUNG", "heart", "liver", "stomach", "kidney", "intestine"}},
      {"v_yigan", {"mind", "LUNG", "heart", "stomach", "kidney", "intestine"}},
      {"v_liugan", {"mind", "heart", "liver", "kidney"}},
      {"v_kesa", {"mind", "LUNG", "heart", "liver", "stomach", "kidney"}},
      {"o_cancer", {"mind", "LUNG", "heart", "liver", "stomach", "kidney", "intestine"}},
  }};
  return table;
}

template <class T>
T* controllerOf(const vt::Ref<vt::GameObject>& organ) {
  return organ ? organ->getComponent<T>() : nullptr;
}
}  // namespace

void ChannelController::start() {
  disableDebugData();
  lists_.clear();
  auto add = [this](const char* key, vt::Component* owner, const CellList* list) {
    if (owner) lists_.push_back({key, owner, list});
  };
  if (auto* c = controllerOf<Mindcontroller>(mind)) {
    add("mind", c, &c->flatmindcelllist);
  }
  if (auto* c = controllerOf<Lungmanager>(LUNG)) {
    add("LUNG", c, &c->lungcelllist);
  }
  if (auto* c = controllerOf<heartcontroller>(heart)) {
    add("heart", c, &c->heartcelllist);
  }
  if (auto* c = controllerOf<stomachcontroller>(stomach)) {
    add("stomach", c, &c->stocelllist);
  }
  if (auto* c = controllerOf<Livercontroller>(liver)) {
    add("liver", c, &c->livercellslist);
  }
  if (auto* c = controllerOf<KidneyCotroller>(kidney)) {
    add("kidney", c, &c->kidneycelllist);
  }
  if (auto* c = controllerOf<Intestinecontroller>(intestine)) {
    add("intestine", c, &c->intestinecelllist);
  }
}

const ChannelController::CellList* ChannelController::celltypediction(std::string_view key) const {
  for (const OrganList& entry : lists_) {
    if (entry.key == key) return entry.owner ? entry.list : nullptr;
  }
  return nullptr;
}

std::string ChannelController::organcellname(std::string_view key) const {
  for (const auto& [organ, cellname] : organ2cellnamedic) {
    if (organ == key) return cellname;
  }
  return {};
}

void ChannelController::antigenVariationAoocImplement(vt::GameObject* anti) {
  Baseantiprt* b = anti ? anti->getComponent<Baseantiprt>() : nullptr;
  if (!b) return;
  for (const Candidates& row : candidateOrgans()) {
    if (row.type != b->antigentype) continue;
    int pick = vt::Engine::current().random().range(0, static_cast<int>(row.keys.size()));
    std::string_view key = row.keys[static_cast<size_t>(pick)];
    const CellList* cells = celltypediction(key);
    b->aooclist = cells ? *cells : CellList{};
    b->aooctype = organcellname(key);
    return;
  }
}

void ChannelController::disableDebugData() {
  vt::Engine& engine = vt::Engine::current();
  for (const char* name : {"Circle", "Centerp", "IngameDebugConsole"}) {
    if (vt::GameObject* marker = engine.find(Globaldatas::MAINPATH + name)) {
      marker->setActive(false);
    }
  }
}
