/*
 * Files a pointer to each organ controller's cell list at start and answers lookups by organ key
 * from those entries. Retargeting a pathogen chains the lookups: its type gives candidate organ
 * keys, a random draw picks one, and that key gives both the cell list and the cell name. The
 * organ refs must be set before start, because an organ missing then is not filed later. The
 * health query bypasses the filed lists and goes to the controllers on each call.
 */
#include "body/ChannelController.h"

#include <algorithm>
#include <array>
#include <utility>

#include "body/Aooctarget.h"
#include "body/Intestinecontroller.h"
#include "body/KidneyCotroller.h"
#include "body/Livercontroller.h"
#include "body/Lungmanager.h"
#include "body/Mindcontroller.h"
#include "body/heartcontroller.h"
#include "body/stomachcontroller.h"
#include "core/Globaldatas.h"
#include "core/Identifiers.h"
#include "platform/core/Engine.h"
#include "platform/ui/DebugConsole.h"

namespace {

using Keys = std::span<const std::string_view>;

// The keys in these rows must match, letter case included, the ones filed in start, or the draw
// finds no list. A random index selects the key, so repeating a key in a row would raise its
// chance.
constexpr std::array<std::string_view, 4> kPutao{"LUNG", "stomach", "liver", "kidney"};
constexpr std::array<std::string_view, 6> kYoumen{"mind",  "LUNG",   "heart",
                                                  "liver", "kidney", "intestine"};
constexpr std::array<std::string_view, 6> kShuyi{"mind",  "heart",  "stomach",
                                                 "liver", "kidney", "intestine"};
constexpr std::array<std::string_view, 4> kLianqiu{"mind", "stomach", "liver", "intestine"};
constexpr std::array<std::string_view, 6> kKuangquan{"LUNG",    "heart",  "liver",
                                                     "stomach", "kidney", "intestine"};
constexpr std::array<std::string_view, 6> kYigan{"mind",    "LUNG",   "heart",
                                                 "stomach", "kidney", "intestine"};
constexpr std::array<std::string_view, 4> kLiugan{"mind", "heart", "liver", "kidney"};
constexpr std::array<std::string_view, 6> kKesa{"mind",  "LUNG",    "heart",
                                                "liver", "stomach", "kidney"};
constexpr std::array<std::string_view, 7> kCancer{"mind",    "LUNG",   "heart",    "liver",
                                                  "stomach", "kidney", "intestine"};

// The spans point at the constant arrays above, which last for the whole program, so a span
// returned from a lookup stays valid. The first matching row wins, so a second row for the same
// type would have no effect.
constexpr std::array<std::pair<std::string_view, Keys>, 9> kCandidates{{
    {Identifiers::putao, kPutao},
    {Identifiers::youmen, kYoumen},
    {Identifiers::shuyi, kShuyi},
    {Identifiers::lianqiu, kLianqiu},
    {Identifiers::kuangquan, kKuangquan},
    {Identifiers::yigan, kYigan},
    {Identifiers::liugan, kLiugan},
    {Identifiers::kesa, kKesa},
    {Identifiers::cancer, kCancer},
}};

// The component of type T on `organ`, or null when the object or the component is missing.
template <class T>
T* controllerOn(const vt::Ref<vt::GameObject>& organ) {
  vt::GameObject* object = organ.get();
  return object ? object->getComponent<T>() : nullptr;
}

}  // namespace

std::span<const std::string_view> ChannelController::aoocCandidates(std::string_view antigentype) {
  for (const auto& [type, keys] : kCandidates) {
    if (type == antigentype) return keys;
  }
  return {};
}

void ChannelController::start() {
  disableDebugData();
  // Keeps a repeated start from filing an organ twice.
  lists_.clear();
  auto file = [this](const char* key, vt::Component* owner, const CellList* list) {
    // Stores the address of the controller's own list, so cells that register later appear without
    // filing again.
    if (owner != nullptr) lists_.push_back({key, owner, list});
  };
  if (auto* c = controllerOn<Mindcontroller>(mind)) file("mind", c, &c->flatmindcelllist);
  if (auto* c = controllerOn<Lungmanager>(LUNG)) file("LUNG", c, &c->lungcelllist);
  if (auto* c = controllerOn<heartcontroller>(heart)) file("heart", c, &c->heartcelllist);
  if (auto* c = controllerOn<stomachcontroller>(stomach)) file("stomach", c, &c->stocelllist);
  if (auto* c = controllerOn<Livercontroller>(liver)) file("liver", c, &c->livercellslist);
  if (auto* c = controllerOn<KidneyCotroller>(kidney)) file("kidney", c, &c->kidneycelllist);
  if (auto* c = controllerOn<Intestinecontroller>(intestine)) {
    file("intestine", c, &c->intestinecelllist);
  }
}

const ChannelController::CellList* ChannelController::celltypediction(std::string_view key) const {
  for (const OrganList& entry : lists_) {
    // The list is a member of its controller, so its address dangles once the controller is gone;
    // the owner is therefore tested before the pointer is handed out.
    if (entry.key == key) return entry.owner ? entry.list : nullptr;
  }
  return nullptr;
}

std::string ChannelController::organcellname(std::string_view key) const {
  // The single lungs are found here although celltypediction has no entry for them, so a name does
  // not prove that there is a list.
  for (const auto& [organ, cellname] : organ2cellnamedic) {
    if (organ == key) return cellname;
  }
  return {};
}

void ChannelController::disableDebugData() {
  vt::Engine& engine = vt::Engine::current();
  for (const char* name : {"Circle", "Centerp"}) {
    if (vt::GameObject* marker = engine.find(Globaldatas::MAINPATH + name))
      marker->setActive(false);
  }
  // The console is known by what it is, not by what its object happens to be called.
  const std::vector<vt::GameObject*> roots = engine.scene().roots();
  // Walks the local copy taken above, so deactivating an object cannot disturb the iteration.
  for (vt::GameObject* root : roots) {
    if (root->activeSelf() && root->getComponent<vt::DebugConsole>() != nullptr) {
      root->setActive(false);
    }
  }
}

void ChannelController::antigenVariationAoocImplement(vt::GameObject* anti) {
  auto* pathogen = anti != nullptr ? anti->getComponent<Aooctarget>() : nullptr;
  if (pathogen == nullptr) return;
  const Keys candidates = aoocCandidates(pathogen->aoocAntigentype());
  if (candidates.empty()) return;
  // The upper bound has to be exclusive for the index to stay in range: four candidates draw 0 to
  // 3, and 2 in the first row picks "liver".
  const int pick = vt::Engine::current().random().range(0, static_cast<int>(candidates.size()));
  const std::string_view key = candidates[static_cast<size_t>(pick)];
  // An organ missing from the scene has no cells to offer; the pathogen keeps its own target.
  const CellList* cells = celltypediction(key);
  // Only a missing list stops here; an organ that is present but has no cells is still assigned.
  // No second draw is made.
  if (cells == nullptr) return;
  pathogen->aoocAssign(*cells, std::string(organcellname(key)));
}

float ChannelController::getMinumHealthdegree() {
  // Starting at 1 lets missing organs drop out, and with none present the body counts as fully
  // healthy. Degrees of 0.9 and 0.35 give 0.35.
  float lowest = 1.0f;
  if (auto* brain = controllerOn<Mindcontroller>(mind)) {
    lowest = std::min(lowest, brain->handleHealthDegree());
  }
  if (auto* lungs = controllerOn<Lungmanager>(LUNG))
    lowest = std::min(lowest, lungs->health_degree);
  // The casts give the five controllers one common pointer type for the list; a null pointer stays
  // null through the cast and is skipped below.
  for (const Organcontroller* organ :
       {static_cast<const Organcontroller*>(controllerOn<heartcontroller>(heart)),
        static_cast<const Organcontroller*>(controllerOn<stomachcontroller>(stomach)),
        static_cast<const Organcontroller*>(controllerOn<Livercontroller>(liver)),
        static_cast<const Organcontroller*>(controllerOn<KidneyCotroller>(kidney)),
        static_cast<const Organcontroller*>(controllerOn<Intestinecontroller>(intestine))}) {
    if (organ != nullptr) lowest = std::min(lowest, organ->health_degree);
  }
  return lowest;
}
