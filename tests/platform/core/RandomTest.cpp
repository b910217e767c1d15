/*
 * Checks that the seeded generator repeats its sequence, keeps its ranges and gives the same draws
 * on every platform. Integer ranges leave out their maximum, while unit and float ranges may reach
 * it. The tests use fixed seeds, so the statistical checks give the same result on each run.
 * unitFromBits and between are also called directly, because exact end values are too rare to wait
 * for in random draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <vector>

#include "platform/core/Random.h"

namespace {

TEST(Random, SameSeedSameSequence) {
  vt::Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    float x = a.value();
    EXPECT_EQ(x, b.value());
    // One difference is enough; after it the short circuit stops drawing from c.
    differs = differs || x != c.value();
  }
  EXPECT_TRUE(differs);
}

TEST(Random, UnitDrawsReachBothEnds) {
  EXPECT_EQ(vt::Random::unitFromBits(0u), 0.0f);
  EXPECT_EQ(vt::Random::unitFromBits(0xFFFFFFFFu), 1.0f);
  vt::Random r(7);
  double sum = 0.0;
  for (int i = 0; i < 100000; ++i) {
    float v = r.value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    sum += v;
  }
  // The mean of 100000 uniform draws strays by about 0.001, so a tolerance of 0.01 only fails on a
  // real bias.
  EXPECT_NEAR(sum / 100000.0, 0.5, 0.01);
}

struct IntCase {
  int min;
  int max;
};

class IntRange : public ::testing::TestWithParam<IntCase> {};

TEST_P(IntRange, IsHalfOpenAndCoversEveryValue) {
  const IntCase& c = GetParam();
  vt::Random r(3);
  std::map<int, int> seen;
  for (int i = 0; i < 20000; ++i) ++seen[r.range(c.min, c.max)];
  // With the right number of distinct values and the right first and last key, no value in between
  // can be missing. For {-3, 4} that is 7 values, -3 to 3, each expected about 2857 times, give or
  // take 571.
  ASSERT_EQ(static_cast<int>(seen.size()), c.max - c.min);
  EXPECT_EQ(seen.begin()->first, c.min);
  EXPECT_EQ(seen.rbegin()->first, c.max - 1);
  double expected = 20000.0 / (c.max - c.min);
  for (auto [value, count] : seen) EXPECT_NEAR(count, expected, expected * 0.2) << value;
}

INSTANTIATE_TEST_SUITE_P(Table, IntRange,
                         ::testing::Values(IntCase{0, 2}, IntCase{0, 10}, IntCase{-3, 4},
                                           IntCase{5, 6}));

TEST(Random, EmptyIntRangeGivesItsMinimum) {
  vt::Random r(1);
  EXPECT_EQ(r.range(4, 4), 4);
  EXPECT_EQ(r.range(4, 1), 4);
}

TEST(Random, FloatRangeStaysInside) {
  vt::Random r(9);
  for (int i = 0; i < 10000; ++i) {
    float v = r.range(-2.5f, 1.5f);
    ASSERT_GE(v, -2.5f);
    ASSERT_LE(v, 1.5f);
  }
}

// The first draws of seed 1, pinned: every compiler, standard library and CPU must give exactly
// these, so that a seed plays one battle everywhere.
TEST(Random, SeedOneGivesThePinnedDrawsEverywhere) {
  // A double holds every int and float exactly, so one row type serves all three kinds of draw
  // without loss.
  struct Draw {
    enum Kind { Unit, Int, Float } kind;
    double min, max, expected;
  };
  const std::vector<Draw> table = {
      {Draw::Unit, 0, 0, 0.41702202f},   {Draw::Unit, 0, 0, 0.997184813f},
      {Draw::Unit, 0, 0, 0.720324516f},  {Draw::Unit, 0, 0, 0.932557404f},
      {Draw::Int, 0, 10, 0},             {Draw::Int, 0, 10, 1},
      {Draw::Int, 0, 10, 3},             {Draw::Int, 0, 10, 9},
      {Draw::Int, 0, 10, 1},             {Draw::Int, 0, 10, 2},
      {Draw::Int, -3, 4, -3},            {Draw::Int, -3, 4, -1},
      {Draw::Int, -3, 4, -2},            {Draw::Int, INT_MIN, INT_MAX, -481419706},
      {Draw::Int, INT_MIN, INT_MAX, -663311636},
      {Draw::Float, -2.5, 1.5, 0.178984165f},
      {Draw::Float, -2.5, 1.5, -0.912930131f},
  };
  // All rows draw from this one generator in table order, so inserting or moving a row shifts the
  // draws that later rows get.
  vt::Random r(1);
  for (size_t i = 0; i < table.size(); ++i) {
    const Draw& d = table[i];
    switch (d.kind) {
      case Draw::Unit:
        EXPECT_EQ(r.value(), static_cast<float>(d.expected)) << "draw " << i;
        break;
      case Draw::Int:
        EXPECT_EQ(r.range(static_cast<int>(d.min), static_cast<int>(d.max)),
                  static_cast<int>(d.expected))
            << "draw " << i;
        break;
      case Draw::Float:
        EXPECT_EQ(r.range(static_cast<float>(d.min), static_cast<float>(d.max)),
                  static_cast<float>(d.expected))
            << "draw " << i;
        break;
    }
  }
}

// The width of this range, 4294967295, does not fit in an int, so computing max - min in int would
// overflow. Seeing both signs shows the draws are not stuck in one half.
TEST(Random, WidestIntRangeStaysHalfOpen) {
  vt::Random r(5);
  bool negative = false, positive = false;
  for (int i = 0; i < 1000; ++i) {
    int v = r.range(INT_MIN, INT_MAX);
    ASSERT_LT(v, INT_MAX);
    negative = negative || v < 0;
    positive = positive || v > 0;
  }
  EXPECT_TRUE(negative && positive);
}

TEST(Random, BetweenHitsBothEndsExactlyAndStaysInside) {
  struct Case {
    float min, max;
  };
  // Ends whose difference rounds, so min + (max - min) * 1 alone would miss max.
  for (Case c : {Case{-0.1f, 0.3f}, Case{0.7f, 1e7f}, Case{3.0f, -2.2f}, Case{1.5f, 1.5f}}) {
    EXPECT_EQ(vt::Random::between(c.min, c.max, 0.0f), c.min);
    EXPECT_EQ(vt::Random::between(c.min, c.max, 1.0f), c.max);
    // The ends may be given in reverse, as in {3.0, -2.2}, so they are sorted before the bounds
    // check.
    const float lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
    // Step 1 gives the bits 0xFFFFFEFF near the top and 0x00000100 near the bottom; step 1 << 23
    // gives 0x7FFFFFFF and 0x80000000, which meet in the middle.
    for (uint32_t step : {1u, 2u, 3u, 100u, (1u << 23)}) {
      float nearTop = vt::Random::between(c.min, c.max, vt::Random::unitFromBits(~0u - (step << 8)));
      float nearBottom = vt::Random::between(c.min, c.max, vt::Random::unitFromBits(step << 8));
      EXPECT_GE(nearTop, lo);
      EXPECT_LE(nearTop, hi);
      EXPECT_GE(nearBottom, lo);
      EXPECT_LE(nearBottom, hi);
    }
  }
}

}  // namespace
