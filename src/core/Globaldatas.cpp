/*
 * Looks up medicine prices and resets the shared state, per battle or per run.
 */
#include "core/Globaldatas.h"

std::optional<float> Globaldatas::mediprice(std::string_view id) {
  for (const auto& [name, price] : medipricedic) {
    if (name == id) return price;
  }
  return std::nullopt;
}

void Globaldatas::resetDate() {
  aliveLungCellCounts = 0;
  aliveIntestineCellCounts = 0;
  aliveStoCellCounts = 0;
  alivekidneyCellCounts = 0;
  aliveheartCellCounts = 0;
  aliveLiverCellCounts = 0;
  unablecellmove.clear();
  GENERATECOUNTS = 2;
  currentwindowtype.clear();
  mhclist = {};
}

void Globaldatas::resetForRun() {
  // `currentlymph` survives `resetDate`, so it is cleared separately here.
  resetDate();
  currentlymph.clear();
}
