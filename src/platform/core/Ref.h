#pragma once

#include <cstddef>
#include <type_traits>

#include "platform/core/HandleTable.h"
#include "platform/core/Object.h"

namespace vt {

/// A weak handle to a game object or component. Reads as none once its target is destroyed.
/// Cheap to copy; keep these across frames, never raw pointers.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  /// A handle to `target` (null gives an invalid handle).
  Ref(T* target) : id_(target ? static_cast<const Object*>(target)->handleId() : HandleId{}) {}
  Ref(T& target) : Ref(&target) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  /// The target, or null when none. The pointer is valid until the end of the frame.
  T* get() const {
    HandleTable* table = HandleTable::active();
    if (!table) return nullptr;
    return static_cast<T*>(table->resolve(id_));
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  /// The same live target, or both none (a handle to a destroyed object equals Ref<T>()).
  bool operator==(const Ref& other) const { return id_ == other.id_ || (!*this && !other); }
  /// `ref == nullptr` reads "is none", like `!ref`.
  friend bool operator==(const Ref& ref, std::nullptr_t) { return !ref; }
  void reset() { id_ = {}; }
  HandleId id() const { return id_; }

 private:
  HandleId id_{};
};

/// True when `ref` does not point at a live object.
template <class T>
bool isNone(const Ref<T>& ref) {
  return !ref;
}

}  // namespace vt
