#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vt {

/// Generational slots, each holding a T: a slot's index stays put while it is in use, so other
/// records may name it; a generation tells a stale name from a live one. Freed slots are reused
/// last-in first-out. The slots in use are also listed densely (order changes on release: the
/// last entry takes the freed one's place), for loops that visit every live slot.
///
/// Two-step freeing for owners whose memory outlives the end of use: `retire` makes names stale
/// at once, `release` returns the slot later. `release` alone does both.
template <class T>
class SlotPool {
 public:
  /// Takes a slot (the last released first, else a new one) and gives it a fresh T.
  int32_t acquire() {
    int32_t index;
    if (!free_.empty()) {
      index = free_.back();
      free_.pop_back();
    } else {
      index = static_cast<int32_t>(slots_.size());
      slots_.emplace_back();
    }
    Slot& s = slots_[static_cast<size_t>(index)];
    s.value = T{};
    s.retired = false;
    s.dense = static_cast<int32_t>(dense_.size());
    dense_.push_back(index);
    return index;
  }

  /// Moves the slot's generation on: every name with the old one reads stale from now. The
  /// slot stays taken (and listed) until `release`. Retiring twice does nothing.
  void retire(int32_t index) {
    Slot& s = at(index);
    if (s.retired) return;
    s.retired = true;
    ++s.generation;
  }

  /// Retires the slot if needed and returns it for reuse.
  void release(int32_t index) {
    retire(index);
    Slot& s = at(index);
    assert(s.dense >= 0 && "release of a free slot");
    int32_t last = dense_.back();
    dense_[static_cast<size_t>(s.dense)] = last;
    slots_[static_cast<size_t>(last)].dense = s.dense;
    dense_.pop_back();
    s.dense = -1;
    free_.push_back(index);
  }

  /// The value in a slot (taken or not); asserts on an index never issued.
  T& operator[](int32_t index) { return at(index).value; }
  const T& operator[](int32_t index) const { return at(index).value; }
  /// The slot's current generation (starts at 1; moves on when retired).
  uint32_t generation(int32_t index) const { return at(index).generation; }
  /// Whether `index` was issued and `generation` is its current one.
  bool current(int32_t index, uint32_t generation) const {
    return index >= 0 && static_cast<size_t>(index) < slots_.size() &&
           slots_[static_cast<size_t>(index)].generation == generation;
  }

  /// The taken slots, densely.
  const std::vector<int32_t>& taken() const { return dense_; }
  /// How many slots are taken.
  size_t size() const { return dense_.size(); }
  /// How many slots exist (taken or free): indexes are below this.
  size_t capacity() const { return slots_.size(); }

 private:
  struct Slot {
    T value{};
    uint32_t generation = 1;
    int32_t dense = -1;
    bool retired = false;
  };
  Slot& at(int32_t index) {
    assert(index >= 0 && static_cast<size_t>(index) < slots_.size() && "bad slot index");
    return slots_[static_cast<size_t>(index)];
  }
  const Slot& at(int32_t index) const {
    assert(index >= 0 && static_cast<size_t>(index) < slots_.size() && "bad slot index");
    return slots_[static_cast<size_t>(index)];
  }

  std::vector<Slot> slots_;
  std::vector<int32_t> free_;
  std::vector<int32_t> dense_;
};

}  // namespace vt
