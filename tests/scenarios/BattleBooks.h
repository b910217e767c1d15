#pragma once

// Checks shared by the whole-battle scenarios: the books the game keeps must agree with the
// scene after every simulated second.
#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <utility>

#include "body/Baseorgancell.h"
#include "body/Bodycellmanager.h"
#include "body/Mindcontroller.h"
#include "core/Globaldatas.h"
#include "pathogens/Antigenmind.h"
#include "pathogens/Baseantiprt.h"
#include "pathogens/VriusGenerality.h"
#include "platform/core/Engine.h"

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

// Every started pathogen in the scene sits in exactly one of its type's tables: the alive table
// while active (or hidden in a host cell), the dead pool while parked.
inline void checkPathogenBooks(vt::Engine& engine, const Antigenmind& mind) {
  for (const auto& [index, alive] : mind.antigenlists) {
    const AntigenTable& dead = mind.diedantilists.at(index);
    for (const auto& [id, object] : alive) {
      EXPECT_FALSE(dead.contains(id)) << "pathogen " << id << " is alive and dead";
      ASSERT_TRUE(object) << "pathogen " << id << " is gone from the scene";
      // Only a virus hiding in its host cell lives inactive.
      const Baseantiprt* b = object->getComponent<Baseantiprt>();
      bool hidden = object->getComponent<VriusGenerality>() && b->sleeptype == "incell";
      EXPECT_TRUE(object->activeSelf() || hidden) << "living pathogen " << id << " is parked";
    }
    for (const auto& [id, object] : dead) {
      ASSERT_TRUE(object) << "pooled pathogen " << id << " is gone from the scene";
      EXPECT_FALSE(object->activeSelf()) << "pooled pathogen " << id << " is active";
    }
  }
  for (const auto& object : engine.scene().objects()) {
    if (object->isDestroyed()) continue;
    const Baseantiprt* b = object->getComponent<Baseantiprt>();
    // A pathogen registers when it starts (its instance id is taken then).
    if (!b || b->myid == 0) continue;
    int index = mind.getAntiIndex(b->antigentype);
    ASSERT_GE(index, 0);
    bool alive = mind.antigenlists.at(index).contains(b->myid);
    bool dead = mind.diedantilists.at(index).contains(b->myid);
    EXPECT_TRUE(alive != dead) << b->antigentype << " " << b->myid << " alive " << alive << " dead "
                               << dead;
  }
}
