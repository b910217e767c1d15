// Whole virus and cancer battles run headless for ten minutes of game time, unattended. After
// every second the books must agree with the scene: organ counters with living cells, every
// pathogen in exactly one of its type's tables and, while alive, on exactly one roster of its
// runner; the type's alive count exact and within its cap; a hidden virus always inside the host
// it reached. The scene stays bounded (pathogens are pooled, one mark at most per organ cell).
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "BattleBooks.h"
#include "ScenarioRun.h"
#include "content/battle/BattleContent.h"
#include "content/body/BodyReport.h"
#include "pathogens/Antigenmind.h"
#include "pathogens/Baseantiprt.h"
#include "pathogens/CancerRunner.h"
#include "pathogens/Canceract.h"
#include "pathogens/PathogenRoster.h"
#include "pathogens/VriusGenerality.h"
#include "pathogens/virusRunner.h"
#include "platform/core/Log.h"

namespace {

struct Battle {
  const char* scene;
  // "" for a campaign stage, else the skirmish class.
  const char* skirmish;
  float difficulty;
  unsigned seed;
};

void PrintTo(const Battle& battle, std::ostream* out) {
  *out << battle.scene << " " << battle.skirmish << " " << battle.difficulty << " seed "
       << battle.seed;
}

std::string caseName(const testing::TestParamInfo<Battle>& info) {
  std::string name = info.param.scene;
  if (*info.param.skirmish) {
    name += std::string(info.param.skirmish) + "Difficulty" +
            std::to_string(static_cast<int>(info.param.difficulty));
  }
  return name + "Seed" + std::to_string(info.param.seed);
}

class VirusCancerBattleScenario : public testing::TestWithParam<Battle> {
 protected:
  VirusCancerBattleScenario() { BattleContent::resetStaticHolders(); }
  ~VirusCancerBattleScenario() override {
    BattleContent::resetStaticHolders();
    vt::setLogEnabled(true);
  }
};

// Every living pathogen of `index` is on exactly one roster, and the rosters hold no other.
void checkRosters(const PathogenRoster& rosters, const Antigenmind& mind, int index) {
  size_t listed = 0;
  for (const auto& [key, roster] : rosters.entries()) {
    for (const auto& entry : roster) {
      ASSERT_TRUE(entry) << key << " lists a pathogen gone from the scene";
      EXPECT_TRUE(mind.antigenlists.at(index).contains(entry->instanceId())) << key;
    }
    listed += roster.size();
  }
  EXPECT_EQ(listed, mind.antigenlists.at(index).size());
}

// A hidden virus sits in the host it reached; only a hepatitis B virus told by a projectile
// that its host died waits hidden without one until its next step.
void checkHiddenViruses(const Antigenmind& mind, int index) {
  for (const auto& [id, object] : mind.antigenlists.at(index)) {
    if (object->activeSelf()) continue;
    const VriusGenerality& virus = *object->getComponent<VriusGenerality>();
    if (virus.specialname == "v_yigan" && !virus.host) {
      EXPECT_EQ(virus.virusstate, "standingby");
      continue;
    }
    ASSERT_TRUE(virus.host) << "virus " << id << " hides nowhere";
    EXPECT_TRUE(virus.reachhost) << "virus " << id;
    EXPECT_EQ(virus.virusstate, "insidewaitingorder") << "virus " << id;
  }
}

// The one type the battle commands: a virus with a behaviour or cancer; -1 after a failure.
int commandedType(const Antigenmind& mind) {
  EXPECT_EQ(mind.currentantigentypelist.size(), 1u);
  if (mind.currentantigentypelist.size() != 1) return -1;
  int index = mind.currentantigentypelist[0];
  bool known = index == 0 || (index >= 2 && index <= 4) || index == 9;
  EXPECT_TRUE(known) << index;
  return known ? index : -1;
}

TEST_P(VirusCancerBattleScenario, TenMinutesGrowTowardsTheCapAndKeepTheBooks) {
  const Battle& battle = GetParam();
  RunOptions options;
  options.scene = battle.scene;
  options.seed = battle.seed;
  options.autoDismiss = true;
  options.skirmish = battle.skirmish;
  options.difficulty = battle.difficulty;
  ScenarioRun run(options);
  ASSERT_TRUE(run.load());
  vt::Engine& engine = run.engine();
  vt::GameObject& antigen = *engine.find("antigen");
  const Antigenmind& mind = *antigen.getComponent<Antigenmind>();
  const PathogenRoster& viruses = antigen.getComponent<virusRunner>()->antidic;
  const PathogenRoster& cancers = antigen.getComponent<CancerRunner>()->antidic;
  int index = -1;
  bool cancer = false;
  int cap = 0;
  size_t startObjects = 0;
  size_t mostObjects = 0;
  size_t mostAlive = 0;
  size_t organcells = 0;

  run.seconds(600, [&](int second) {
    // A lost battle, which stops the game behind its panel, is played on for the ten minutes.
    if (BodyReport::defeated(engine)) engine.time().timeScale = 1.0f;
    if (index < 0) {
      // The battle's type is known once the set-up has run.
      index = commandedType(mind);
      if (index < 0) return false;
      cancer = index == 9;
      cap = cancer ? Canceract::MAX_cancer : VriusGenerality::MAX_virus;
    }
    checkOrganCounters(engine);
    checkPathogenBooks(engine, mind);
    const AntigenTable& alive = mind.antigenlists.at(index);
    EXPECT_LE(alive.size(), static_cast<size_t>(cap)) << "second " << second;
    EXPECT_EQ(mind.antigencountslist[static_cast<size_t>(index)], static_cast<int>(alive.size()));
    checkRosters(cancer ? cancers : viruses, mind, index);
    // Each runner holds its own kind only.
    EXPECT_EQ(cancer ? viruses.pickOneEach().size() : cancers.pickOneEach().size(), 0u);
    if (!cancer) checkHiddenViruses(mind, index);
    size_t objects = engine.scene().liveObjectCount();
    if (second == 1) {
      startObjects = objects;
      // The organ cells have started and registered by now.
      organcells = engine.find("organs")->getComponent<Bodycellmanager>()->allcelllist.size();
    }
    mostObjects = std::max(mostObjects, objects);
    mostAlive = std::max(mostAlive, alive.size());
    return !testing::Test::HasFatalFailure() && !testing::Test::HasFailure();
  });

  // Pooled pathogens and at most one infection mark per organ cell.
  EXPECT_LE(mostObjects, startObjects + static_cast<size_t>(cap) + organcells);
  // The battle did happen: the type multiplied into the hundreds.
  EXPECT_GE(mostAlive, 300u);
}

// Every virus and cancer stage with three seeds (one in the sanitizer build, where the checks
// stay the same), and the virus and cancer skirmishes at both ends of the difficulty.
std::vector<Battle> battles() {
#if defined(__SANITIZE_ADDRESS__)
  constexpr unsigned kSeeds = 1;
#else
  constexpr unsigned kSeeds = 3;
#endif
  std::vector<Battle> out;
  for (const char* scene : {"Stage5", "Stage6", "Stage7", "Stage8", "Stage9"}) {
    for (unsigned seed = 1; seed <= kSeeds; ++seed) out.push_back({scene, "", 0.0f, seed});
  }
  for (const char* skirmish : {"virus", "cancer"}) {
    for (float difficulty : {0.0f, 1.0f}) out.push_back({"Battlefield", skirmish, difficulty, 1});
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(VirusCancer, VirusCancerBattleScenario, testing::ValuesIn(battles()),
                         caseName);

}  // namespace
