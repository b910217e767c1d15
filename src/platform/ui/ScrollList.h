#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Signal.h"

namespace vt {

/// A vertical scroll list: its own rectangle is the window, `content` (a child) slides in it,
/// and everything under it is clipped to the window, for drawing and for presses. Dragging
/// scrolls; on release it glides to a stop. Presses still reach buttons in the list; a drag
/// that begins on one lets its press go instead of clicking it.
class ScrollList : public PointerHandler {
 public:
  /// The child that holds the items; the list anchors it to its top edge.
  Ref<GameObject> content;
  /// Keeps gliding after a drag.
  bool inertia = true;
  /// Share of the glide speed kept after one second.
  float decelerationRate = 0.135f;
  /// Fired when the scroll position changes, with the new position.
  Signal<float> onScrolled;

  /// Canvas units scrolled from the top (0 shows the first items).
  float scrollPosition() const { return position_; }
  /// Scrolls to `position`, clamped to [0, maxScroll()].
  void setScrollPosition(float position);
  /// How far the list can scroll: content height less window height, at least 0.
  float maxScroll() const;
  /// Whether a drag is under way.
  bool dragging() const { return dragging_; }

  bool takesPresses() const override { return false; }
  bool takesDrags() const override { return true; }
  void onBeginDrag(const PointerEvent& event) override;
  void onDrag(const PointerEvent& event) override;
  void onEndDrag(const PointerEvent& event) override;
  void start() override;
  void update() override;

 private:
  void anchorContent();
  float position_ = 0.0f;
  float velocity_ = 0.0f;
  bool dragging_ = false;
};

}  // namespace vt
