#include "body/Mindcontroller.h"

#include "core/Identifiers.h"
#include "platform/core/Engine.h"

void Mindcontroller::awake() {
  SCENESTARTTIME = static_cast<float>(vt::Engine::current().time().time);
}

void Mindcontroller::injectLivercells(vt::GameObject* obj) {
  if (!obj) return;
  flatmindcelllist.emplace_back(obj);
  for (size_t i = 0; i < Identifiers::braintags.size(); ++i) {
    if (obj->tag() != Identifiers::braintags[i]) continue;
    calculateLungcellCounts(static_cast<int>(i), "+");
    mindcelllists[i].emplace_back(obj);
    return;
  }
}

void Mindcontroller::calculateLungcellCounts(int typeindex, const std::string& existtype) {
  if (typeindex < 0 || typeindex >= static_cast<int>(mindtypecellalivecountslist.size())) return;
  if (existtype == "+") ++mindtypecellalivecountslist[static_cast<size_t>(typeindex)];
  if (existtype == "-") --mindtypecellalivecountslist[static_cast<size_t>(typeindex)];
}
