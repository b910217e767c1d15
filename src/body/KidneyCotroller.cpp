/*
 * Treats both kidneys as one organ for health and notices, but keeps a child list and picture for
 * each. The base class evaluates the band table; its last row calls `specialAction`, which arms a
 * timer in `update` that redraws each picture from its own side's cells. `start` must have filled
 * the child lists by then.
 */
#include "body/KidneyCotroller.h"

#include <vector>

#include "body/Baseorgancell.h"
#include "body/Kidneycellstatus.h"
#include "body/Organsignals.h"
#include "core/Globaldatas.h"
#include "platform/core/Engine.h"

namespace {
using B = Symptomband;
// The last row has no `Clear`, so notices already posted stay. Its `Defeat` takes effect only at
// 0.15 or less: 0.18 just starts the picture timer, 0.12 also brings defeat.
const std::vector<Symptomband> kBands{
    {0.9f, 1.0f, B::Clear, {}, true},
    {0.8f, 0.9f, B::Clear, {"Loss of appetite"}},
    {0.75f, 0.8f, B::Clear, {"Nausea"}},
    {0.7f, 0.75f, B::Clear, {"vomit"}},
    {0.6f, 0.7f, B::Clear, {"Albuminuria", "Hematuresis"}},
    {0.5f, 0.6f, B::Clear, {"Dropsy", "High Blood Pressure"}},
    {0.4f, 0.5f, B::Clear, {"Pneumonia"}},
    {0.3f, 0.4f, B::Clear, {"Hemoptysis", "Oliguria", "Chest distress"}},
    {0.2f, 0.3f, B::Clear, {"coma"}},
    {0.1f, 0.2f, B::Special | B::Defeat, {}},
};

void collect(vt::GameObject* kidney, Organcontroller::CellList& children,
             vt::Ref<vt::SpriteRenderer>& picture) {
  children.clear();
  if (kidney == nullptr) return;
  for (vt::GameObject* child : kidney->children()) {
    if (child && child->getComponent<Baseorgancell>()) children.emplace_back(child);
  }
  // An authored picture is kept; otherwise the kidney object's own.
  if (!picture) picture = kidney->getComponent<vt::SpriteRenderer>();
}

// A null entry counts in the size but not as living. 3 living of 12 give 0.25; an empty list
// divides by 1 and gives 0.
float livingfraction(const Organcontroller::CellList& children) {
  int alive = 0;
  for (const auto& ref : children) {
    const Baseorgancell* life = ref ? ref->getComponent<Baseorgancell>() : nullptr;
    if (life && !life->iskilled) ++alive;
  }
  return static_cast<float>(alive) / static_cast<float>(children.empty() ? 1 : children.size());
}
}  // namespace

KidneyCotroller::KidneyCotroller()
    : Organcontroller(6, {kBands, "器官触发者肾脏", &Globaldatas::alivekidneyCellCounts}) {}

void KidneyCotroller::start() {
  collect(leftkidney.get(), lftkdncell, lftspr);
  collect(rightkidney.get(), rtkdncell, rtspr);
}

void KidneyCotroller::specialAction(const Symptomband& /*band*/) { startmonitor = true; }

void KidneyCotroller::revive(vt::GameObject& cell) {
  if (auto* status = cell.getComponent<Kidneycellstatus>()) status->reBorn();
}

void KidneyCotroller::update() {
  const float dt = vt::Engine::current().time().deltaTime;
  regenerate(dt);
  // Regeneration has already run, so this exit holds back only the pictures.
  if (!startmonitor) return;
  monitor += dt;
  if (monitor >= kMonitorSeconds) {
    monitor = 0.0f;
    refreshPictures();
  }
}

void KidneyCotroller::refreshPictures() {
  Organsignals::darken(lftspr.get(), livingfraction(lftkdncell));
  Organsignals::darken(rtspr.get(), livingfraction(rtkdncell));
}
