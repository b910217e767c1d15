/*
 * Checks the random helpers and the global battle reset. Random results are tested in two ways: by
 * rules that hold for any draw, such as keeping all elements, and by counting many draws against
 * the expected frequencies. The kindling points and the global counters are static state, so the
 * tests lean on the battle fixture for their starting point and call resetDate themselves where a
 * reset is what they examine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/Globaldatas.h"
#include "core/utils.h"
#include "support/BattleFixture.h"

namespace {

using UtilsTest = BattleFixture;

TEST_F(UtilsTest, RandomOrderCopyKeepsTheInputAndEveryElement) {
  EXPECT_TRUE(utils::RandomSortList(std::vector<int>{}).empty());
  EXPECT_EQ(utils::RandomSortList(std::vector<int>{42}), std::vector<int>{42});
  std::vector<int> input{1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<int> copy = utils::RandomSortList(input);
  EXPECT_EQ(input, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  // Sorting the copy removes the order, so the comparison shows that nothing was lost or doubled.
  // That the order changed is not checked, because the unchanged order is a valid random result.
  std::sort(copy.begin(), copy.end());
  EXPECT_EQ(copy, input);
}

// Every permutation of four elements is equally likely: a chi-square test over 24 outcomes.
TEST_F(UtilsTest, RandomOrderCopyIsUniformOverPermutations) {
  const std::vector<int> input{0, 1, 2, 3};
  const int draws = 24000;
  std::map<std::vector<int>, int> seen;
  for (int i = 0; i < draws; ++i) ++seen[utils::RandomSortList(input)];
  // All 4! = 24 orders must have appeared, since the sum below runs over the orders seen and would
  // leave out one with a count of zero.
  ASSERT_EQ(seen.size(), 24u);
  // Each order is expected 1000 times. A count of 1030 adds 30 * 30 / 1000 = 0.9 to the sum.
  double expected = draws / 24.0;
  double chi2 = 0.0;
  for (const auto& [order, count] : seen)
    chi2 += (count - expected) * (count - expected) / expected;
  // 23 degrees of freedom: the 99.9th percentile is 49.7.
  EXPECT_LT(chi2, 49.7);
}

TEST_F(UtilsTest, KindlingPointsAreTwoDistinctCandidatesEachEquallyLikely) {
  std::map<std::pair<float, float>, int> chosen;
  const int battles = 6000;
  for (int i = 0; i < battles; ++i) {
    // Each reset draws a new pair, standing for the start of one battle.
    utils::resetDate();
    ASSERT_EQ(utils::kindlingplist.size(), 2u);
    const vt::Vec3& a = utils::kindlingplist[0];
    const vt::Vec3& b = utils::kindlingplist[1];
    EXPECT_FALSE(a == b);
    for (const vt::Vec3& p : {a, b}) {
      EXPECT_NE(std::find(utils::originkindlingplist.begin(), utils::originkindlingplist.end(), p),
                utils::originkindlingplist.end());
      // Candidates are told apart by x and y alone, so the six expected entries also mean that no
      // two share both.
      ++chosen[{p.x, p.y}];
    }
  }
  ASSERT_EQ(chosen.size(), 6u);
  // Each candidate is in a battle's pair with chance 1/3: 2000 expected, sd about 37.
  for (const auto& [point, count] : chosen) EXPECT_NEAR(count, battles / 3.0, 200.0);
}

TEST_F(UtilsTest, KindlingPointsAreDrawnOnFirstUseAndKeptUntilTheNextReset) {
  EXPECT_TRUE(utils::kindlingplist.empty());
  // The result is copied, so the second call is compared with the earlier points and not with the
  // list itself.
  std::vector<vt::Vec3> first = utils::kindlingpoints();
  EXPECT_EQ(first.size(), 2u);
  EXPECT_EQ(utils::kindlingpoints(), first);
}

TEST_F(UtilsTest, GlobalResetRestoresBattleStateButKeepsPricesAndTheLastLymphNode) {
  // The values set here differ from those expected after the reset, so a field that the reset
  // skips is noticed.
  Globaldatas::GENERATECOUNTS = 3;
  Globaldatas::aliveLungCellCounts = 12;
  Globaldatas::aliveIntestineCellCounts = 3;
  Globaldatas::aliveStoCellCounts = 4;
  Globaldatas::alivekidneyCellCounts = 5;
  Globaldatas::aliveheartCellCounts = 6;
  Globaldatas::aliveLiverCellCounts = 7;
  Globaldatas::unablecellmove = "inlymphoption";
  Globaldatas::currentwindowtype = "cells";
  Globaldatas::mhclist = {"MHC_b_lianqiu+common"};
  Globaldatas::currentlymph = "lymphbig";
  // A copy of the price table, taken before the reset to compare with afterwards.
  auto prices = Globaldatas::medipricedic;

  Globaldatas::resetDate();
  EXPECT_EQ(Globaldatas::GENERATECOUNTS, 2);
  for (int counter : {Globaldatas::aliveLungCellCounts, Globaldatas::aliveIntestineCellCounts,
                      Globaldatas::aliveStoCellCounts, Globaldatas::alivekidneyCellCounts,
                      Globaldatas::aliveheartCellCounts, Globaldatas::aliveLiverCellCounts}) {
    EXPECT_EQ(counter, 0);
  }
  EXPECT_EQ(Globaldatas::unablecellmove, "");
  EXPECT_EQ(Globaldatas::currentwindowtype, "");
  EXPECT_TRUE(Globaldatas::mhclist.empty());
  EXPECT_EQ(Globaldatas::currentlymph, "lymphbig");
  EXPECT_EQ(Globaldatas::medipricedic, prices);
  EXPECT_EQ(Globaldatas::mediprice("CT"), 800.0f);
  EXPECT_EQ(Globaldatas::mediprice("Anticarcinogen"), 600.0f);
  // An unknown medicine gives no value instead of a price of zero.
  EXPECT_FALSE(Globaldatas::mediprice("Aspirin").has_value());
}

}  // namespace
