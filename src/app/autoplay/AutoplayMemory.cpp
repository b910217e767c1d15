#include "app/autoplay/AutoplayMemory.h"

namespace {
// The share of an organ's cells that must be on screen for its field to be read.
constexpr float kOrganInView = 0.8f;

std::optional<float> remembered(std::map<std::string, float>& book, const std::string& key,
                                std::optional<float> shown) {
  if (shown) book[key] = *shown;
  auto it = book.find(key);
  if (it == book.end()) return std::nullopt;
  return it->second;
}
}  // namespace

void AutoplayMemory::look(const AutoplayEyes& eyes, double now) {
  for (const AutoplayEyes::Cell& cell : eyes.cells()) {
    if (cell.onScreen) cells_[cell.id] = {cell.world, cell.carrier};
  }
  for (const AutoplayEyes::Organ& organ : eyes.organs()) {
    if (organ.onScreen >= kOrganInView) organs_[organ.tag] = organ.shownHealth;
  }
  if (!eyes.symptomLine().empty()) lastSymptom_ = now;
}

void AutoplayMemory::sent(const std::vector<int>& ids, vt::Vec2 target) {
  for (int id : ids) cells_[id].world = target;
}

std::vector<AutoplayEyes::Cell> AutoplayMemory::cells(const AutoplayEyes& eyes) const {
  std::vector<AutoplayEyes::Cell> out = eyes.cells();
  std::optional<vt::Vec2> node = eyes.lymphNode();
  for (AutoplayEyes::Cell& cell : out) {
    if (cell.onScreen) continue;
    auto it = cells_.find(cell.id);
    if (it != cells_.end()) {
      cell.world = it->second.world;
      cell.carrier = it->second.carrier;
    } else {
      cell.world = node.value_or(cell.world);
      cell.carrier = false;
    }
  }
  return out;
}

std::vector<AutoplayEyes::Organ> AutoplayMemory::organs(const AutoplayEyes& eyes) const {
  std::vector<AutoplayEyes::Organ> out = eyes.organs();
  for (AutoplayEyes::Organ& organ : out) {
    auto it = organs_.find(organ.tag);
    organ.health = it == organs_.end() ? 1.0f : it->second;
  }
  return out;
}

std::optional<float> AutoplayMemory::medicinePrice(const AutoplayEyes& eyes,
                                                   const std::string& id) {
  return remembered(medicinePrices_, id, eyes.shownMedicinePrice(id));
}

std::optional<float> AutoplayMemory::cellPrice(const AutoplayEyes& eyes, const std::string& name) {
  return remembered(cellPrices_, name, eyes.shownCellPrice(name));
}
