/*
 * Ties each object to one handle slot, from construction to destruction.
 */
#include "platform/core/Object.h"

#include <cassert>

namespace vt {
namespace {
int nextInstanceId() {
  static int next = 0;
  return ++next;
}
}  // namespace

Object::Object() : instanceId_(nextInstanceId()) {
  HandleTable* table = HandleTable::active();
  assert(table && "objects need a running engine");
  handle_ = table->acquire(this);
}

Object::~Object() {
  if (HandleTable* table = HandleTable::active()) {
    // Goes first because release asserts a null slot; a repeat does nothing.
    table->invalidate(handle_);
    table->release(handle_);
  }
}

}  // namespace vt
