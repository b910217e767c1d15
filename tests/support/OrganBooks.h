#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <utility>

#include "body/Baseorgancell.h"
#include "body/Bodycellmanager.h"
#include "body/Mindcontroller.h"
#include "core/Globaldatas.h"
#include "platform/core/Engine.h"

// The organ books of a running battle against its cells: every alive counter (the six body
// organs' and the brain's five functions') equals the living cells it counts.
namespace organbooks {

// Living organ cells by tag, read from the cells themselves.
inline int livingCells(const Bodycellmanager& body, std::string_view tag) {
  int n = 0;
  for (const auto& ref : body.allcelllist) {
    const vt::GameObject* cell = ref.get();
    if (cell && cell->compareTag(tag) && !cell->getComponent<Baseorgancell>()->iskilled) ++n;
  }
  return n;
}

inline void checkOrganCounters(vt::Engine& engine) {
  const Bodycellmanager& body = *engine.find("organs")->getComponent<Bodycellmanager>();
  const std::array<std::pair<std::string_view, int>, 6> counters{{
      {"lungcell", Globaldatas::aliveLungCellCounts},
      {"heartcell", Globaldatas::aliveheartCellCounts},
      {"stocell", Globaldatas::aliveStoCellCounts},
      {"livercell", Globaldatas::aliveLiverCellCounts},
      {"kidneycell", Globaldatas::alivekidneyCellCounts},
      {"intestinecell", Globaldatas::aliveIntestineCellCounts},
  }};
  for (const auto& [tag, counter] : counters) EXPECT_EQ(counter, livingCells(body, tag)) << tag;
  const Mindcontroller& brain = *engine.find("organs/Brain")->getComponent<Mindcontroller>();
  const std::array<std::string_view, 5> functions{"wordcell", "sportscell", "viewcell", "mindcell",
                                                  "feelingcell"};
  for (size_t f = 0; f < functions.size(); ++f) {
    EXPECT_EQ(brain.mindtypecellalivecountslist[f], livingCells(body, functions[f]))
        << functions[f];
  }
}

// Dead organ cells of the battle.
inline int deadCells(const Bodycellmanager& body) {
  int n = 0;
  for (const auto& ref : body.allcelllist) {
    const vt::GameObject* cell = ref.get();
    if (cell && cell->getComponent<Baseorgancell>()->iskilled) ++n;
  }
  return n;
}

}  // namespace organbooks
