// Whole bacterial battles run headless for ten minutes of game time. After every second the
// books must agree with the scene: organ counters with living cells, every pathogen in exactly
// one of its type's tables, the caps on alive tables, free lists and groups, and a bounded
// number of scene objects (pathogens are pooled, projectiles end).
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "BattleBooks.h"
#include "ScenarioRun.h"
#include "content/battle/BattleContent.h"
#include "content/body/BodyReport.h"
#include "core/Globaldatas.h"
#include "pathogens/Antigenmind.h"
#include "pathogens/Baseantiprt.h"
#include "pathogens/GroupController.h"
#include "platform/core/Log.h"

namespace {

struct Battle {
  const char* scene;
  const char* antigentype;
  unsigned seed;
};

void PrintTo(const Battle& battle, std::ostream* out) {
  *out << battle.scene << " seed " << battle.seed;
}

std::string caseName(const testing::TestParamInfo<Battle>& info) {
  return std::string(info.param.scene) + "Seed" + std::to_string(info.param.seed);
}

class BacteriaBattleScenario : public testing::TestWithParam<Battle> {
 protected:
  BacteriaBattleScenario() { BattleContent::resetStaticHolders(); }
  ~BacteriaBattleScenario() override {
    BattleContent::resetStaticHolders();
    vt::setLogEnabled(true);
  }
};

// The bacteria's own caps: alive tables, free lists and groups.
void checkBacteriaCaps(const Antigenmind& mind) {
  for (const auto& [index, alive] : mind.antigenlists) {
    EXPECT_LE(alive.size(), static_cast<size_t>(Globaldatas::MAX_bacteria))
        << mind.antigentypelist[static_cast<size_t>(index)];
  }
  for (const auto& freelist : mind.fobiddenArmy) {
    EXPECT_LE(freelist.size(), Antigenmind::freelistcapacity);
  }
  for (const auto& group : mind.grouplistmgr) {
    EXPECT_LE(group->getComponent<GroupController>()->antilist.size(), 100u) << group->name();
  }
}

TEST_P(BacteriaBattleScenario, TenMinutesKeepTheBooksAndTheSceneBounded) {
  const Battle& battle = GetParam();
  RunOptions options;
  options.scene = battle.scene;
  options.seed = battle.seed;
  options.autoDismiss = true;
  ScenarioRun run(options);
  ASSERT_TRUE(run.load());
  vt::Engine& engine = run.engine();
  const Antigenmind& mind = *engine.find("antigen")->getComponent<Antigenmind>();
  int index = mind.getAntiIndex(battle.antigentype);
  size_t startObjects = 0;
  size_t mostObjects = 0;
  size_t mostAlive = 0;
  int groupsMarched = 0;

  run.seconds(600, [&](int second) {
    // The books are watched for the whole ten minutes: a lost battle, which stops the game
    // behind its panel, is played on.
    if (BodyReport::defeated(engine)) engine.time().timeScale = 1.0f;
    checkOrganCounters(engine);
    checkPathogenBooks(engine, mind);
    checkBacteriaCaps(mind);
    size_t objects = engine.scene().liveObjectCount();
    if (second == 1) startObjects = objects;
    mostObjects = std::max(mostObjects, objects);
    mostAlive = std::max(mostAlive, mind.antigenlists.at(index).size());
    for (const auto& group : mind.grouplistmgr) {
      const std::string& state = group->getComponent<GroupController>()->currentstate;
      if (state == "pathfinding" || state == "attacking") ++groupsMarched;
    }
    return !testing::Test::HasFatalFailure() && !testing::Test::HasFailure();
  });

  // Pooled pathogens: objects grow by at most the bacteria cap and the shots in flight.
  EXPECT_LE(mostObjects, startObjects + static_cast<size_t>(Globaldatas::MAX_bacteria) + 400u);
  // The battle did happen: the type multiplied into the hundreds and groups marched.
  EXPECT_GE(mostAlive, 300u);
  EXPECT_GT(groupsMarched, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Bacteria, BacteriaBattleScenario,
    testing::Values(Battle{"Stage1", "b_lianqiu", 1}, Battle{"Stage1", "b_lianqiu", 2},
                    Battle{"Stage1", "b_lianqiu", 3}, Battle{"Stage3", "b_putao", 1},
                    Battle{"Stage3", "b_putao", 2}, Battle{"Stage3", "b_putao", 3}),
    caseName);

}  // namespace
