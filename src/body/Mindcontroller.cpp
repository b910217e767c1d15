/*
 * Keeps living counts for five groups of brain cells and turns them into one health value, notices
 * and defeat. Registrations and life changes both enter through `calculateLungcellCounts`, which
 * after a quiet start calls `handleHealthDegree`; that averages the fractions and passes them to
 * `onBrainEvaluated`. The counts move by one at a time and are not recounted, so each death and
 * revival must be reported exactly once.
 */
#include "body/Mindcontroller.h"

#include <cassert>
#include <string>

#include "body/Baseorgancell.h"
#include "body/Organsignals.h"
#include "body/Symptomband.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace {

// Changes in the first seconds of a battle (registrations, cells the stage setup kills) only
// count; evaluating then would raise notices for a brain that is still being laid out.
constexpr double kQuietSeconds = 2.0;
constexpr float kRegenerationSeconds = 20.0f;

// Each function's bands (word, sport, view, mind, feeling); the brain adds, never clears.
using B = Symptomband;
// Flags are 0, so old symptoms stay: word at 0.65 posts "dyslexia", and a later 0.55 adds "can't
// write" beside it.
const std::array<std::vector<Symptomband>, 5> kFunctionBands{{
    {{0.6f, 0.7f, 0, {"dyslexia"}},
     {0.5f, 0.6f, 0, {"can't write"}},
     {0.4f, 0.5f, 0, {"can't talk", "can't understand words"}}},
    {{0.6f, 0.7f, 0, {"phantom limb"}},
     {0.5f, 0.6f, 0, {"numbness"}},
     {0.4f, 0.5f, 0, {"stagger"}}},
    {{0.6f, 0.7f, 0, {"Hearing abate"}},
     {0.5f, 0.6f, 0, {"distort vision"}},
     {0.4f, 0.5f, 0, {"deafness"}},
     {0.3f, 0.4f, 0, {"blindness"}}},
    {{0.6f, 0.7f, 0, {"Hearing abate"}},
     {0.5f, 0.6f, 0, {"mental decline"}},
     {0.4f, 0.5f, 0, {"disturbance of consciousness"}},
     {0.3f, 0.4f, 0, {"coma"}}},
    {{0.6f, 0.7f, 0, {"anaesthesia"}},
     {0.5f, 0.6f, 0, {"ageusia"}},
     {0.4f, 0.5f, 0, {"tactile anesthesia"}},
     {0.3f, 0.4f, 0, {"gatism"}}},
}};

}  // namespace

Mindcontroller::Mindcontroller() : SCENESTARTTIME(vt::Engine::current().time().time) {}

void Mindcontroller::injectLivercells(vt::GameObject* obj) {
  if (obj == nullptr) return;
  const int index = Baseorgancell::celltypeindex(obj->tag());
  if (index < 0) {
    vt::logError("brain", "cell '" + obj->name() + "' has no brain tag ('" + obj->tag() +
                              "'); not registered");
    return;
  }
  flatmindcelllist.emplace_back(obj);
  // Listed under its function before it is counted, so an evaluation triggered by the count
  // never sees more living cells than listed ones.
  mindcelllists[static_cast<size_t>(index)].emplace_back(obj);
  calculateLungcellCounts(index, "+");
}

// Any other `existtype` leaves the count as it is but still leads to an evaluation.
void Mindcontroller::calculateLungcellCounts(int typeindex, std::string_view existtype) {
  if (typeindex < 0 || typeindex >= static_cast<int>(mindtypecellalivecountslist.size())) {
    vt::logError("brain", "no brain function " + std::to_string(typeindex));
    return;
  }
  int& alive = mindtypecellalivecountslist[static_cast<size_t>(typeindex)];
  if (existtype == "+") {
    ++alive;
  } else if (existtype == "-") {
    --alive;
  }
  // Only this path waits for the quiet time; a direct call of `handleHealthDegree` evaluates at
  // once.
  if (vt::Engine::current().time().time - SCENESTARTTIME > kQuietSeconds) handleHealthDegree();
}

float Mindcontroller::functionFraction(int typeindex) const {
  assert(typeindex >= 0 && typeindex < 5 && "no such brain function");
  const auto index = static_cast<size_t>(typeindex);
  const size_t cells = mindcelllists[index].size();
  // A size of 1 avoids dividing by zero. A function with no cells and a count of 0 yields 0, not
  // 1.
  const float count = cells == 0 ? 1.0f : static_cast<float>(cells);
  return static_cast<float>(mindtypecellalivecountslist[index]) / count;
}

// Each function weighs one fifth, however many cells it has: fractions 0.5, 0.5, 1, 1 and 1 give
// 0.8. A function without cells therefore pulls the health down by 0.2.
float Mindcontroller::handleHealthDegree() {
  std::array<float, 5> fractions{};
  float sum = 0.0f;
  for (size_t i = 0; i < fractions.size(); ++i) {
    fractions[i] = functionFraction(static_cast<int>(i));
    sum += fractions[i];
  }
  const float health = sum / static_cast<float>(fractions.size());
  onBrainEvaluated(fractions, health);
  showinghd = health;
  return health;
}

void Mindcontroller::onBrainEvaluated(const std::array<float, 5>& fractions, float health) {
  vt::GameObject* notices = noticebox.get();
  for (size_t i = 0; i < fractions.size(); ++i) {
    // Runs on every evaluation, so the same band is posted repeatedly; the notice row keeps a text
    // only once.
    if (const Symptomband* band = Symptomband::find(kFunctionBands[i], fractions[i])) {
      for (std::string_view key : band->keys) Organsignals::add(notices, key, organindex);
    }
  }
  // Tests the mean, so one function at 0 does not bring defeat while the other four are whole
  // (0.8).
  if (health < 0.3f) Organsignals::defeat(currentcanvas.get(), diepanel, kDiecause);
}

void Mindcontroller::update() {
  regeneratecircle += vt::Engine::current().time().deltaTime;
  if (regeneratecircle < kRegenerationSeconds) return;
  regeneratecircle = 0.0f;
  for (const auto& list : mindcelllists) {
    for (const vt::Ref<vt::GameObject>& ref : list) {
      vt::GameObject* cell = ref.get();
      Baseorgancell* life = cell ? cell->getComponent<Baseorgancell>() : nullptr;
      if (life && life->iskilled) {
        life->lifeController(false, "");
        // Leaves both loops, so one period revives one cell; dead cells of a later function wait
        // until the earlier ones have none.
        return;
      }
    }
  }
}
