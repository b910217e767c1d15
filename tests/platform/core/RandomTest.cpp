#include <gtest/gtest.h>

#include <map>

#include "platform/core/Random.h"

namespace {

TEST(Random, SameSeedSameSequence) {
  vt::Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    float x = a.value();
    EXPECT_EQ(x, b.value());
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

}  // namespace
