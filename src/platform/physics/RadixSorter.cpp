/*
 * Sorts keys one byte at a time from the lowest requested bit up, each pass a stable counting sort
 * into the buffer.
 */
#include "platform/physics/RadixSorter.h"

#include <array>
#include <cstddef>

namespace vt {

void RadixSorter::sort(std::vector<uint64_t>& keys, int low, int bits) {
  if (keys.size() < 2 || bits <= 0) return;
  buffer_.resize(keys.size());
  for (int shift = low; shift < low + bits; shift += 8) {
    std::array<uint32_t, 257> start{};
    // Counting one place up makes start[b], once summed, the first index for byte b.
    for (uint64_t k : keys) ++start[((k >> shift) & 0xFF) + 1];
    for (size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
    for (uint64_t k : keys) buffer_[start[(k >> shift) & 0xFF]++] = k;
    keys.swap(buffer_);
  }
}

}  // namespace vt
