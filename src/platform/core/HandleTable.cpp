#include "platform/core/HandleTable.h"

#include <cassert>

namespace vt {

HandleTable::HandleTable() { slots_.resize(1); }

HandleId HandleTable::acquire(Object* target) {
  uint32_t index;
  if (freeHead_ != 0) {
    index = freeHead_;
    freeHead_ = slots_[index].nextFree;
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.push_back({});
  }
  Slot& slot = slots_[index];
  slot.target = target;
  slot.nextFree = 0;
  ++used_;
  return {index, slot.generation};
}

void HandleTable::invalidate(HandleId id) {
  if (id.index == 0 || id.index >= slots_.size()) return;
  Slot& slot = slots_[id.index];
  if (slot.generation != id.generation) return;
  slot.target = nullptr;
  ++slot.generation;
}

void HandleTable::release(HandleId id) {
  if (id.index == 0 || id.index >= slots_.size()) return;
  Slot& slot = slots_[id.index];
  assert(slot.target == nullptr && "release of a live handle slot");
  slot.nextFree = freeHead_;
  freeHead_ = id.index;
  --used_;
}

}  // namespace vt
