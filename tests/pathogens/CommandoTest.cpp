/*
 * Checks two sources of battle data: the shuffled spawn locations that a commando hands out one by
 * one, and the property records looked up by antigen name. initLocation() has to come before
 * returnTheLocation(), which walks locationList by orderindex.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "pathogens/Antigenproperties.h"
#include "pathogens/Commando.h"
#include "pathogens/Specificantigenfunctions.h"
#include "support/BattleFixture.h"

namespace {

using CommandoTest = BattleFixture;

TEST_F(CommandoTest, HandsOutTheSixLocationsOnceEachInABattleOrder) {
  Commando& commando = engine.createObject("antigen").addComponent<Commando>();
  commando.initLocation();
  ASSERT_EQ(commando.locationList.size(), 6u);
  // The order is random, so the list is compared with the fixed locations as a set of the same
  // six.
  EXPECT_TRUE(std::is_permutation(commando.locationList.begin(), commando.locationList.end(),
                                  Commando::spawnlocations.begin()));
  vt::Vec3 first = commando.returnTheLocation();
  EXPECT_EQ(first, commando.locationList[0]);
  EXPECT_EQ(commando.orderindex, 1);
  for (int i = 1; i < 6; ++i) EXPECT_EQ(commando.returnTheLocation(), commando.locationList[i]);
}

TEST_F(CommandoTest, TheFirstGroupBaseVariesEvenlyBetweenBattles) {
  std::map<float, int> firsts;
  for (int battle = 0; battle < 3000; ++battle) {
    Commando& commando = engine.createObject("antigen").addComponent<Commando>();
    commando.initLocation();
    // The height alone identifies a location, which holds because the six heights differ. 3000
    // battles over six locations give 500 each, and 90 is over four standard deviations (about
    // 20).
    ++firsts[commando.returnTheLocation().y];
  }
  ASSERT_EQ(firsts.size(), 6u);
  for (const auto& [y, count] : firsts) EXPECT_NEAR(count, 500, 90) << y;
}

TEST_F(CommandoTest, PropertyRecordsHoldTheSameBaseNumbersForEveryType) {
  Antigenpropertylist* hiv = Antigenproperties::getAntigenType("v_hiv");
  ASSERT_NE(hiv, nullptr);
  EXPECT_EQ(hiv->index, 1);
  EXPECT_EQ(hiv->type, "virus");
  EXPECT_EQ(Antigenproperties::getAntigenType("b_youmen")->type, "bacterium");
  EXPECT_EQ(Antigenproperties::getAntigenType("o_cancer")->index, 9);
  EXPECT_EQ(Antigenproperties::getAntigenType("x_mould"), nullptr);
  EXPECT_EQ(Antigenproperties::invoker, 1);
  Antigenpropertylist* putao = Antigenproperties::getAntigenType("b_putao");
  EXPECT_EQ(putao->firedistance, 0.0f);
  EXPECT_EQ(putao->killpower, 10.0f);

  Specificantigenfunctions& live =
      engine.createObject("b_putao").addComponent<Specificantigenfunctions>("b_putao");
  frames(1);
  // The same pointer, not a copy: live units share one record per type and keep their own blood
  // and lifetime.
  EXPECT_EQ(live.staticp, putao);
  EXPECT_EQ(live.currentblood, 10.0f);
  EXPECT_EQ(live.currentlifetime, 120.0f);
}

}  // namespace
