/*
 * Holds a value and mirrors it in the anchors of the fill and handle. Pointer events turn a screen
 * x into a value through valueAt and pass it to setValue, which redraws before it emits, so
 * listeners find the widgets up to date.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace vt {

float Slider::clampValue(float value) const {
  // std::clamp needs its low bound first, so a reversed range is put in order.
  float low = std::min(minValue, maxValue);
  float high = std::max(minValue, maxValue);
  float v = std::clamp(value, low, high);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::setValueWithoutNotify(float value) {
  value_ = clampValue(value);
  showValue();
}

void Slider::setValue(float value) {
  float next = clampValue(value);
  // Compared after clamping and rounding, so dragging on past an end does not emit again.
  if (next == value_) return;
  value_ = next;
  showValue();
  onValueChanged.emit(value_);
}

float Slider::normalizedValue() const {
  float span = maxValue - minValue;
  // Works for a reversed range too: 7.5 between 10 and 0 gives -2.5 / -10 = 0.25.
  return span != 0.0f ? std::clamp((value_ - minValue) / span, 0.0f, 1.0f) : 0.0f;
}

float Slider::valueAt(float screenX) const {
  std::optional<Rect> rect = RectTransform::screenRect(gameObject());
  if (!rect || rect->width <= 0.0f) return value_;
  // A rectangle at x 100, 400 wide, pressed at 200 gives 0.25, which is 2.5 in a range of 0 to 10.
  float t = std::clamp((screenX - rect->x) / rect->width, 0.0f, 1.0f);
  return minValue + (maxValue - minValue) * t;
}

void Slider::showValue() {
  float t = normalizedValue();
  if (GameObject* f = fill.get()) {
    if (RectTransform* rt = f->getComponent<RectTransform>()) {
      rt->anchorMin = {0.0f, 0.0f};
      rt->anchorMax = {t, 1.0f};
      rt->sizeDelta = {0.0f, 0.0f};
      rt->anchoredPosition = {0.0f, 0.0f};
    }
  }
  if (GameObject* h = handle.get()) {
    if (RectTransform* rt = h->getComponent<RectTransform>()) {
      rt->anchorMin = {t, 0.5f};
      rt->anchorMax = {t, 0.5f};
      rt->anchoredPosition = {0.0f, 0.0f};
    }
  }
}

void Slider::awake() { showValue(); }

// Repeated to pick up a value, range or widget assigned since awake.
void Slider::start() { showValue(); }

void Slider::onPointerDown(const PointerEvent& event) {
  onPress.emit();
  setValue(valueAt(event.position.x));
}

void Slider::onPointerUp(const PointerEvent&) { onRelease.emit(); }

void Slider::onBeginDrag(const PointerEvent& event) {
  onDragStart.emit();
  setValue(valueAt(event.position.x));
}

void Slider::onDrag(const PointerEvent& event) { setValue(valueAt(event.position.x)); }

void Slider::onEndDrag(const PointerEvent&) { onDragEnd.emit(); }

}  // namespace vt
