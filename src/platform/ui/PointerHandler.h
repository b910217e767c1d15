#pragma once

#include "platform/core/Component.h"
#include "platform/ui/PointerEvent.h"

namespace vt {

/// A component that takes pointer events from the UI event system. A press goes to the nearest
/// handler at or above the element hit that takes presses; a drag to the nearest one that
/// takes drags. When a drag begins on another handler than the press, the press is let go
/// (pointer up, no click), so a drag in a list never clicks the button it began on.
class PointerHandler : public Component {
 public:
  /// Whether this handler takes press, release and click events.
  virtual bool takesPresses() const { return true; }
  /// Whether this handler takes drags.
  virtual bool takesDrags() const { return false; }
  /// Whether its drag begins with the first movement, without the usual threshold.
  virtual bool dragsAtOnce() const { return false; }

  /// The pointer went down on / came up after a press on this handler.
  virtual void onPointerDown(const PointerEvent& /*event*/) {}
  virtual void onPointerUp(const PointerEvent& /*event*/) {}
  /// Press and release on this handler, with no drag in between.
  virtual void onPointerClick(const PointerEvent& /*event*/) {}
  virtual void onBeginDrag(const PointerEvent& /*event*/) {}
  virtual void onDrag(const PointerEvent& /*event*/) {}
  virtual void onEndDrag(const PointerEvent& /*event*/) {}
};

}  // namespace vt
