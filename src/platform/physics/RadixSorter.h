#pragma once

#include <cstdint>
#include <vector>

namespace vt {

/// A stable least-significant-digit radix sort of 64-bit keys, with a reused buffer (no
/// allocation once warm). Sorting pair keys this way avoids the mispredicted branches of a
/// comparison sort.
class RadixSorter {
 public:
  /// Sorts `keys` ascending, looking only at bits [low, low + bits) (others must not matter).
  void sort(std::vector<uint64_t>& keys, int low, int bits);

 private:
  std::vector<uint64_t> buffer_;
};

}  // namespace vt
