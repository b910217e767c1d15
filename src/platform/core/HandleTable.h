#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vt {

class Object;

/// A slot index and the generation it was issued with. Index 0 is never issued.
struct HandleId {
  uint32_t index = 0;
  uint32_t generation = 0;
  constexpr bool operator==(const HandleId&) const = default;
};

/// The engine's table of live objects behind every weak handle. A destroyed object's slot
/// reads as none at once; the slot is reused (with a new generation) only after its memory
/// has been released at the end of the frame.
class HandleTable {
 public:
  HandleTable();

  /// Issues a slot for `target`.
  HandleId acquire(Object* target);
  /// Makes every handle to this slot read as none from now on.
  void invalidate(HandleId id);
  /// Returns an invalidated slot to the free list; call once the object's memory is gone.
  void release(HandleId id);
  /// The object behind `id`, or null when it was destroyed or the id is invalid.
  Object* resolve(HandleId id) const {
    if (id.index == 0 || id.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.index];
    return slot.generation == id.generation ? slot.target : nullptr;
  }
  /// Slots in use (live or waiting for release).
  size_t used() const { return used_; }

  /// The table of the running engine; null when no engine exists.
  static HandleTable* active() { return active_; }
  static void setActive(HandleTable* table) { active_ = table; }

 private:
  struct Slot {
    Object* target = nullptr;
    uint32_t generation = 1;
    uint32_t nextFree = 0;
  };
  std::vector<Slot> slots_;
  uint32_t freeHead_ = 0;
  size_t used_ = 0;
  static inline HandleTable* active_ = nullptr;
};

}  // namespace vt
