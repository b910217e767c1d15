#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/SlotPool.h"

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
    auto index = static_cast<int32_t>(id.index);
    return id.index != 0 && slots_.current(index, id.generation) ? slots_[index] : nullptr;
  }
  /// Slots in use (live or waiting for release).
  size_t used() const { return slots_.size() - 1; }

  /// The table of the running engine; null when no engine exists.
  static HandleTable* active() { return active_; }
  static void setActive(HandleTable* table) { active_ = table; }

 private:
  // Slot 0 is taken at construction and never issued, so a zero id is always none.
  SlotPool<Object*> slots_;
  static inline HandleTable* active_ = nullptr;
};

}  // namespace vt
