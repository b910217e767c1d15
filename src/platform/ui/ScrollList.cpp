/*
 * Slides the content by its top-anchored offset, driven by drags and then by a glide. Both go
 * through setScrollPosition, which clamps to maxScroll, so onDrag and update compare the position
 * before and after to learn how far it really moved. dragging_ keeps update from gliding during a
 * drag.
 */
#include "platform/ui/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFrame.h"
#include "platform/ui/VerticalLayout.h"

namespace vt {

void ScrollList::anchorContent() {
  GameObject* c = content.get();
  if (!c) return;
  RectTransform* rt = c->getComponent<RectTransform>();
  if (!rt) rt = &c->addComponent<RectTransform>();
  rt->anchorMin = {0.0f, 1.0f};
  rt->anchorMax = {1.0f, 1.0f};
  rt->pivot = {0.5f, 1.0f};
  rt->sizeDelta.x = 0.0f;
  rt->anchoredPosition = {0.0f, position_};
}

float ScrollList::maxScroll() const {
  GameObject* c = content.get();
  std::optional<UiFrame> frame = UiFrame::of(gameObject());
  if (!c || !frame) return 0.0f;
  // Arranged first, so that a height set by the layout counts below. Content 1200 high in a window
  // of 800 can scroll 400.
  if (VerticalLayout* layout = c->getComponent<VerticalLayout>()) layout->arrange();
  const RectTransform* rt = c->getComponent<RectTransform>();
  float contentHeight = rt ? rt->rectIn(frame->rect).height : 0.0f;
  return std::max(0.0f, contentHeight - frame->rect.height);
}

void ScrollList::setScrollPosition(float position) {
  float next = std::clamp(position, 0.0f, maxScroll());
  if (next != position_) {
    position_ = next;
    anchorContent();
    onScrolled.emit(position_);
  } else {
    anchorContent();
  }
}

void ScrollList::start() { anchorContent(); }

void ScrollList::onBeginDrag(const PointerEvent&) {
  dragging_ = true;
  velocity_ = 0.0f;
}

void ScrollList::onDrag(const PointerEvent& event) {
  std::optional<UiFrame> frame = UiFrame::of(gameObject());
  if (!frame) return;
  // Screen pixels per unit of the list: with factor 2 and scale 1, a move of 30 pixels scrolls 15
  // units.
  float k = frame->canvas->scaleFactor() * frame->scale.y;
  if (k <= 0.0f) return;
  // Dragging up (positive y) moves the content up, showing later items.
  float units = event.delta.y / k;
  float before = position_;
  setScrollPosition(position_ + units);
  float dt = Engine::current().time().unscaledDeltaTime;
  // Smooths uneven frames: at velocity 100, moving 10 units in 0.02 seconds measures 500 and gives
  // 260.
  if (dt > 0.0f) velocity_ = 0.6f * velocity_ + 0.4f * ((position_ - before) / dt);
}

void ScrollList::onEndDrag(const PointerEvent&) {
  dragging_ = false;
  if (!inertia) velocity_ = 0.0f;
}

void ScrollList::update() {
  if (dragging_ || velocity_ == 0.0f) return;
  float dt = Engine::current().time().unscaledDeltaTime;
  float before = position_;
  setScrollPosition(position_ + velocity_ * dt);
  // The power makes the slowdown independent of the frame rate: at the default rate 1000 falls to
  // 135 in one second.
  velocity_ *= std::pow(decelerationRate, dt);
  // Stop at the ends and once it has slowed to a crawl.
  if (position_ == before || std::abs(velocity_) < 1.0f) velocity_ = 0.0f;
}

}  // namespace vt
