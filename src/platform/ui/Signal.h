#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vt {

/// A list of handlers called in order by `emit` (a UI event). A handler tied to a component is
/// skipped once that component is destroyed, so a destroyed listener is never called.
template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  /// Adds a handler; returns its id for disconnect.
  int connect(Handler handler) { return add(std::move(handler), nullptr); }
  /// Adds a handler that lives as long as `owner`.
  int connect(Component& owner, Handler handler) { return add(std::move(handler), &owner); }
  /// Removes the handler with `id`.
  void disconnect(int id) {
    std::erase_if(slots_, [id](const Slot& s) { return s.id == id; });
  }
  void clear() { slots_.clear(); }
  size_t size() const { return slots_.size(); }

  /// Calls every handler. Handlers may connect or disconnect others while it runs.
  void emit(Args... args) const {
    std::vector<Slot> copy = slots_;
    for (const Slot& s : copy) {
      if (s.owned && !s.owner) continue;
      s.handler(args...);
    }
  }

 private:
  struct Slot {
    int id;
    Handler handler;
    bool owned;
    Ref<Component> owner;
  };
  int add(Handler handler, Component* owner) {
    slots_.push_back({nextId_, std::move(handler), owner != nullptr, Ref<Component>(owner)});
    return nextId_++;
  }
  std::vector<Slot> slots_;
  int nextId_ = 1;
};

}  // namespace vt
