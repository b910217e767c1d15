/*
 * Sorts frame times into logarithmic buckets and answers percentiles by summing counts from the
 * smallest bucket up.
 */
#include "app/FrameTimeHistogram.h"

#include <algorithm>
#include <cmath>

int FrameTimeHistogram::bucketOf(double milliseconds) {
  if (!(milliseconds >= kSmallestMs)) return 0;
  double steps = std::log(milliseconds / kSmallestMs) / std::log(kGrowth);
  // For 1 ms, ln(1000) / ln(1.01) is about 694.2, so bucket 695.
  return std::min(kBuckets - 1, 1 + static_cast<int>(steps));
}

double FrameTimeHistogram::middleOf(int bucket) {
  if (bucket == 0) return 0.0;
  return kSmallestMs * std::pow(kGrowth, static_cast<double>(bucket - 1) + 0.5);
}

void FrameTimeHistogram::add(double milliseconds) {
  double value = std::isfinite(milliseconds) ? std::max(milliseconds, 0.0) : 0.0;
  ++buckets_[static_cast<size_t>(bucketOf(value))];
  min_ = count_ == 0 ? value : std::min(min_, value);
  max_ = count_ == 0 ? value : std::max(max_, value);
  ++count_;
}

double FrameTimeHistogram::percentile(double p) const {
  if (count_ == 0) return 0.0;
  // Half of 5 samples is 2.5, so rank 3; p = 0 is raised to rank 1.
  auto rank = static_cast<std::uint64_t>(std::ceil(p * static_cast<double>(count_)));
  rank = std::clamp<std::uint64_t>(rank, 1, count_);
  std::uint64_t seen = 0;
  for (int bucket = 0; bucket < kBuckets; ++bucket) {
    seen += buckets_[static_cast<size_t>(bucket)];
    // Clamping to the recorded range makes a single sample come back exactly.
    if (seen >= rank) return std::clamp(middleOf(bucket), min_, max_);
  }
  return max_;
}
