#pragma once

#include <array>
#include <cstdint>

/// Frame times in a fixed-size histogram, so a run of any length keeps the same memory.
/// Buckets grow by 1 % from 1 µs to 100 s, so a percentile is within 0.5 % of the exact one;
/// the maximum is exact.
class FrameTimeHistogram {
 public:
  /// Records one frame time in milliseconds (negative counts as 0).
  void add(double milliseconds);
  /// Frames recorded.
  std::uint64_t count() const { return count_; }
  /// The frame time at fraction `p` (0..1) of the sorted samples (nearest rank), in ms; 0 when
  /// empty.
  double percentile(double p) const;
  /// The longest frame time recorded, in ms; 0 when empty.
  double max() const { return max_; }

 private:
  static constexpr double kSmallestMs = 0.001;
  static constexpr double kGrowth = 1.01;
  // Bucket 0 holds everything under kSmallestMs; the last, everything from 100 s up.
  static constexpr int kBuckets = 1853;

  static int bucketOf(double milliseconds);
  static double middleOf(int bucket);

  std::array<std::uint64_t, kBuckets> buckets_{};
  std::uint64_t count_ = 0;
  double min_ = 0.0;
  double max_ = 0.0;
};
