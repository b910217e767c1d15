/*
 * Compares the histogram's approximate percentiles with exact ones, taken by sorting the same
 * samples, then checks empty, single-sample and out-of-range input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "app/FrameTimeHistogram.h"

namespace {

// Nearest-rank percentile: with 20000 values, p = 0.5 gives rank 10000, index 9999. The clamp
// keeps p = 0 at the first value; `values` must not be empty. The copy keeps the caller's order.
double exactPercentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  auto rank = static_cast<size_t>(std::ceil(p * static_cast<double>(values.size())));
  return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

TEST(FrameTimeHistogram, PercentilesAreWithinHalfAPercentOfTheExactOnes) {
  // A fixed seed repeats the same samples on every run of a build.
  std::mt19937 random(3);
  std::lognormal_distribution<double> frameMs(0.0, 1.0);
  FrameTimeHistogram histogram;
  std::vector<double> samples;
  for (int i = 0; i < 20000; ++i) {
    double ms = frameMs(random);
    samples.push_back(ms);
    histogram.add(ms);
  }
  for (double p : {0.01, 0.5, 0.9, 0.99, 1.0}) {
    double exact = exactPercentile(samples, p);
    EXPECT_NEAR(histogram.percentile(p), exact, exact * 0.005) << p;
  }
  EXPECT_EQ(histogram.max(), *std::max_element(samples.begin(), samples.end()));
  EXPECT_EQ(histogram.count(), 20000u);
}

TEST(FrameTimeHistogram, EdgesAndOddValues) {
  FrameTimeHistogram histogram;
  EXPECT_EQ(histogram.percentile(0.5), 0.0);
  EXPECT_EQ(histogram.max(), 0.0);
  histogram.add(2.0);
  EXPECT_EQ(histogram.percentile(0.5), 2.0) << "one sample reads back exactly";
  for (double odd : {-1.0, 0.0, 1e-9, std::nan(""), HUGE_VAL, 1e9}) histogram.add(odd);
  // The first sample and the six odd ones make seven: NaN and infinity are counted, yet the
  // maximum stays at the largest finite value.
  EXPECT_EQ(histogram.count(), 7u);
  EXPECT_EQ(histogram.max(), 1e9);
  EXPECT_EQ(histogram.percentile(0.0), 0.0);
  // A fixed size: a run of any length keeps the same memory.
  EXPECT_LT(sizeof(FrameTimeHistogram), 16u * 1024u);
}

}  // namespace
