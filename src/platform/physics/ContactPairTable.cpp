/*
 * Keeps records densely packed and finds them by key through a linear-probing hash index that
 * stores record positions. Lookup, insertion and removal share one probe loop, which relies on
 * free slots and unbroken chains.
 */
#include "platform/physics/ContactPairTable.h"

#include <cassert>

namespace vt {

size_t ContactPairTable::slotOf(uint64_t key) const {
  size_t mask = index_.size() - 1;
  for (size_t i = home(key);; i = (i + 1) & mask) {
    int32_t r = index_[i];
    if (r < 0 || records_[static_cast<size_t>(r)].key == key) return i;
  }
}

int32_t ContactPairTable::find(uint64_t key) const {
  if (index_.empty()) return -1;
  return index_[slotOf(key)];
}

int32_t ContactPairTable::insert(const Record& record) {
  // Keeps the index at most half full, so a probe for an absent key ends at an empty slot: with
  // 1024 slots, the 513th record doubles it first.
  if ((records_.size() + 1) * 2 > index_.size()) grow();
  size_t slot = slotOf(record.key);
  assert(index_[slot] < 0 && "pair already present");
  auto at = static_cast<int32_t>(records_.size());
  records_.push_back(record);
  index_[slot] = at;
  ++version_;
  return at;
}

void ContactPairTable::removeAt(int32_t at) {
  size_t mask = index_.size() - 1;
  // Backward-shift deletion keeps every probe chain unbroken without tombstones.
  size_t hole = slotOf(records_[static_cast<size_t>(at)].key);
  for (size_t next = (hole + 1) & mask;; next = (next + 1) & mask) {
    int32_t r = index_[next];
    if (r < 0) break;
    // With the hole at 5 and next at 6, an entry whose home is 5 moves back, while one whose home
    // is 6 stays.
    size_t want = home(records_[static_cast<size_t>(r)].key);
    // Move the entry back when its home is not inside (hole, next].
    bool between = hole <= next ? (want > hole && want <= next) : (want > hole || want <= next);
    if (!between) {
      index_[hole] = r;
      hole = next;
    }
  }
  index_[hole] = -1;

  auto last = static_cast<int32_t>(records_.size()) - 1;
  if (at != last) {
    records_[static_cast<size_t>(at)] = records_[static_cast<size_t>(last)];
    // Must run before pop_back: the moved record's index entry still names the last position, and
    // the probe reads its key there.
    index_[slotOf(records_[static_cast<size_t>(at)].key)] = at;
  }
  records_.pop_back();
  ++version_;
}

void ContactPairTable::grow() {
  size_t capacity = index_.empty() ? 1024 : index_.size() * 2;
  shift_ = 64;
  // For 1024 slots the shift ends at 54, so home yields the hash's top 10 bits, 0 to 1023.
  for (size_t c = capacity; c > 1; c >>= 1) --shift_;
  index_.assign(capacity, -1);
  size_t mask = capacity - 1;
  for (size_t r = 0; r < records_.size(); ++r) {
    size_t i = home(records_[r].key);
    while (index_[i] >= 0) i = (i + 1) & mask;
    index_[i] = static_cast<int32_t>(r);
  }
}

}  // namespace vt
