#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vt {

/// The set of collider pairs that overlapped at the last physics step, keyed by the two
/// collider slots. Records are kept in a dense array (iteration, swap removal) with an
/// open-addressing index on the key; memory grows to the peak and is then reused.
class ContactPairTable {
 public:
  struct Record {
    uint64_t key = 0;
    int32_t first = 0;
    int32_t second = 0;
    uint32_t seenStep = 0;
    bool solid = false;
    /// Bit 0: the first side was told of the enter; bit 1: the second side.
    uint8_t told = 0;
  };

  /// The key of the pair of slots (order does not matter).
  static uint64_t keyOf(int32_t a, int32_t b) {
    uint32_t lo = static_cast<uint32_t>(a < b ? a : b);
    uint32_t hi = static_cast<uint32_t>(a < b ? b : a);
    return (uint64_t{lo} << 32) | hi;
  }

  /// Index of the record with `key`, or -1.
  int32_t find(uint64_t key) const;
  /// Adds a record (the key must be absent) and returns its index.
  int32_t insert(const Record& record);
  /// Removes the record at `index`; the last record takes its place.
  void removeAt(int32_t index);

  Record& at(int32_t index) { return records_[static_cast<size_t>(index)]; }
  const Record& at(int32_t index) const { return records_[static_cast<size_t>(index)]; }
  int32_t size() const { return static_cast<int32_t>(records_.size()); }
  /// Changes whenever records are added or removed (indices may then have moved).
  uint64_t version() const { return version_; }

 private:
  size_t home(uint64_t key) const {
    return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
  }
  size_t slotOf(uint64_t key) const;
  void grow();

  std::vector<Record> records_;
  std::vector<int32_t> index_;  // record index per hash slot, -1 when empty
  int shift_ = 64;
  uint64_t version_ = 0;
};

}  // namespace vt
