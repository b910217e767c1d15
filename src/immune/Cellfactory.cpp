/*
 * Queues cells to be raised and hands them one at a time to the `lymphbig` on the same object.
 * Each waiting item stands in two lists, the one of its kind and the shared `buildinglist`, as
 * copies with the same guid, so a change to one list needs the matching change in the other. Both
 * are newest first, which puts the oldest at the back. `generateLess()` schedules itself again
 * until it finds the shared list empty, and `ingenerating` records that it is under way.
 */
#include "immune/Cellfactory.h"

#include <algorithm>

#include "immune/Cellgenerator.h"
#include "immune/Immunepanelhost.h"
#include "immune/lymphbig.h"

// Identifiers only tell items apart; they come from the system's entropy so that they do not
// draw from the game's seeded generator.
Cellfactory::Cellfactory() : guids_(std::random_device{}()) {}

void Cellfactory::InitStackList() {
  for (auto& list : stacklist) list.clear();
  buildinglist.clear();
}

void Cellfactory::Add(int32_t index, float, int32_t) {
  if (index < 0 || index >= static_cast<int32_t>(stacklist.size())) return;
  StackListItem item = StackListItem::make(index, guids_);
  auto& kind = stacklist[static_cast<size_t>(index)];
  kind.insert(kind.begin(), item);
  buildinglist.insert(buildinglist.begin(), item);
  // Comes after both inserts, because `startGenerating()` gives up on an empty shared list.
  startGenerating();
  refreshBuildingCounts(index);
}

void Cellfactory::startGenerating() {
  // The step already scheduled will reach the new item in its turn.
  if (ingenerating) return;
  ingenerating = true;
  if (buildinglist.empty()) {
    ingenerating = false;
    return;
  }
  invoke("generateLess", buildingtime, [this] { generateLess(); });
}

void Cellfactory::generateLess() {
  if (buildinglist.empty()) {
    ingenerating = false;
    return;
  }
  StackListItem item = buildinglist.back();
  buildinglist.pop_back();
  auto& kind = stacklist[static_cast<size_t>(item._typeindex)];
  // The oldest item of all is also the oldest of its kind, so the back of the kind list is the
  // same item. After queuing B1, T1, B2 the shared list is B2, T1, B1; this step takes B1 and
  // leaves B2 in its kind list.
  if (!kind.empty()) kind.pop_back();
  if (lymphbig* lymph = gameObject().getComponent<lymphbig>()) lymph->generate(item._typeindex);
  // Scheduled even if that was the last item; the next step then finds the list empty and clears
  // `ingenerating`.
  invoke("generateLess", item._buildingtime, [this] { generateLess(); });
  refreshBuildingCounts(item._typeindex);
}

void Cellfactory::Decrease(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(stacklist.size())) return;
  auto& kind = stacklist[static_cast<size_t>(index)];
  if (!kind.empty()) {
    std::string guid = kind.back()._guid;
    kind.pop_back();
    // Other kinds may stand behind the item in the shared list, so it is found by guid rather than
    // taken from the back.
    auto it = std::find_if(buildinglist.begin(), buildinglist.end(),
                           [&guid](const StackListItem& i) { return i._guid == guid; });
    if (it != buildinglist.end()) buildinglist.erase(it);
    if (buildinglist.empty()) ingenerating = false;
  }
  refreshBuildingCounts(index);
}

// Needs the canvas, its host, the entry and the entry's generator; if one is absent only the
// display is skipped, and the queue is unaffected. The panel entries must stand in the order of
// the kind indexes.
void Cellfactory::refreshBuildingCounts(int32_t index) {
  vt::GameObject* ui = canvas.get();
  Immunepanelhost* host = ui ? ui->getComponent<Immunepanelhost>() : nullptr;
  if (!host) return;
  const auto& entries = host->panelentries();
  if (index < 0 || static_cast<size_t>(index) >= entries.size()) return;
  vt::GameObject* entry = entries[static_cast<size_t>(index)].get();
  Cellgenerator* generator = entry ? entry->getComponent<Cellgenerator>() : nullptr;
  if (!generator) return;
  generator->dynamicPropertyChange(celldiction.at(index), "buildcounts",
                                   getInbuildingCellCounts(index));
}

int32_t Cellfactory::getInbuildingCellCounts(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(stacklist.size())) return 0;
  return static_cast<int32_t>(stacklist[static_cast<size_t>(index)].size());
}

void Cellfactory::tcellBcellStackList(const std::string& mhc) {
  if (std::find(mhctype.begin(), mhctype.end(), mhc) != mhctype.end()) return;
  mhctype.push_back(mhc);
  vt::GameObject* ui = canvas.get();
  if (Immunepanelhost* host = ui ? ui->getComponent<Immunepanelhost>() : nullptr) {
    host->dynamiclyInjectList(mhc);
  }
}
