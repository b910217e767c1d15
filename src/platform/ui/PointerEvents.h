#pragma once

#include "platform/ui/PointerHandler.h"
#include "platform/ui/Signal.h"

namespace vt {

/// Pointer events of an element as signals, for code that only listens (down, up, click).
class PointerEvents : public PointerHandler {
 public:
  Signal<const PointerEvent&> onDown;
  Signal<const PointerEvent&> onUp;
  Signal<const PointerEvent&> onClick;

  void onPointerDown(const PointerEvent& event) override { onDown.emit(event); }
  void onPointerUp(const PointerEvent& event) override { onUp.emit(event); }
  void onPointerClick(const PointerEvent& event) override { onClick.emit(event); }
};

}  // namespace vt
