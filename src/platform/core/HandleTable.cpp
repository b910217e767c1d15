/*
 * Hands out generation-checked slots for objects and takes them back in two steps, invalidate and
 * then release.
 */
#include "platform/core/HandleTable.h"

#include <cassert>

namespace vt {

HandleTable::HandleTable() { slots_.acquire(); }

HandleId HandleTable::acquire(Object* target) {
  int32_t index = slots_.acquire();
  slots_[index] = target;
  return {static_cast<uint32_t>(index), slots_.generation(index)};
}

void HandleTable::invalidate(HandleId id) {
  // A stale or repeated id stops here, so it cannot clear a slot since reissued to another object.
  if (!resolve(id)) return;
  auto index = static_cast<int32_t>(id.index);
  slots_[index] = nullptr;
  slots_.retire(index);
}

void HandleTable::release(HandleId id) {
  auto index = static_cast<int32_t>(id.index);
  if (id.index == 0 || static_cast<size_t>(index) >= slots_.capacity()) return;
  assert(slots_[index] == nullptr && "release of a live handle slot");
  slots_.release(index);
}

}  // namespace vt
