#include "app/autoplay/AutoplayEconomy.h"

#include <array>

#include "app/autoplay/AutoplayCamera.h"
#include "app/autoplay/AutoplayTurn.h"

namespace {
// Seconds between two trips to the lymph node.
constexpr double kTripPause = 4.0;
// Protein that makes a trip to the lymph node worth it, and cells bought per trip at most.
constexpr float kTripProtein = 12.0f;
constexpr int kCellsPerTrip = 14;
// Dendritic cells kept hunting for markers.
constexpr int kHuntingDendritic = 2;

// The mixes bought: two natural killers to one macrophage, with B cells (against bacteria) or
// T cells (against viruses and cancer) once the panel offers them.
constexpr std::array<const char*, 3> kPlainMix{"Naturalkiller", "Naturalkiller", "Macrophages"};
constexpr std::array<const char*, 4> kMixWithB{"Naturalkiller", "Bcell", "Naturalkiller",
                                               "Macrophages"};
constexpr std::array<const char*, 4> kMixWithT{"Naturalkiller", "Tcell", "Macrophages", "Tcell"};
}  // namespace

bool AutoplayEconomy::visitNode(const AutoplayTurn& turn, AutoplayCamera& camera) {
  if (turn.eyes.protein() < kTripProtein || turn.now - lastTrip_ <= kTripPause) return false;
  std::optional<vt::Vec2> node = turn.eyes.lymphNode();
  if (!node) return false;
  vt::Vec2 at = turn.eyes.toScreen(*node);
  if (turn.onOpenMap(at)) {
    lastTrip_ = turn.now;
    bought_ = 0;
    boughtDendritic_ = 0;
    turn.hands.tap(at, "lymph");
    return true;
  }
  camera.panTowards(turn, *node);
  return true;
}

std::string AutoplayEconomy::nextKind(const AutoplayTurn& turn, EnemyClass enemy) const {
  // Two dendritic cells always hunt: after a dose of medicine only the drug-resistant are left,
  // and the marker they give lets B and T cells hunt exactly those.
  int hunting = 0;
  for (const AutoplayEyes::Cell& cell : turn.cells()) {
    hunting += cell.type == "dendritic" && !cell.carrier;
  }
  if (hunting + boughtDendritic_ < kHuntingDendritic) return "Dendritic";
  bool tcell = enemy != EnemyClass::Bacteria && turn.eyes.panelOffers("Tcell");
  bool bcell = turn.eyes.panelOffers("Bcell");
  size_t n = static_cast<size_t>(purchases_);
  if (tcell) return kMixWithT[n % kMixWithT.size()];
  if (bcell) return kMixWithB[n % kMixWithB.size()];
  return kPlainMix[n % kPlainMix.size()];
}

bool AutoplayEconomy::raise(const AutoplayTurn& turn, EnemyClass enemy) {
  if (bought_ >= kCellsPerTrip) return false;
  std::string kind = nextKind(turn, enemy);
  std::optional<float> known = turn.skill.screenOnly ? turn.memory.cellPrice(turn.eyes, kind)
                                                     : BattleView::cellPrice(kind);
  if (!known || turn.eyes.protein() < *known) return false;
  if (!turn.tapElement(BattleView::immuneEntry(kind) + "/addmore", "raise")) return false;
  ++bought_;
  ++purchases_;
  if (kind == "Dendritic") ++boughtDendritic_;
  return true;
}
