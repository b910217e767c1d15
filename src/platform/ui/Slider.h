#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Signal.h"

namespace vt {

/// A horizontal slider over its own rectangle. A press jumps the value to the pointer and
/// dragging moves it; `fill` (its right edge) and `handle` (its centre) follow the value.
class Slider : public PointerHandler {
 public:
  /// The range of the value.
  float minValue = 0.0f;
  float maxValue = 1.0f;
  /// Values snap to whole numbers.
  bool wholeNumbers = false;
  /// Optional children that show the value.
  Ref<GameObject> fill;
  Ref<GameObject> handle;

  /// The value changed (by the user or setValue), with the new value.
  Signal<float> onValueChanged;
  /// A drag began / ended.
  Signal<> onDragStart;
  Signal<> onDragEnd;
  /// The pointer went down / up on the slider.
  Signal<> onPress;
  Signal<> onRelease;

  /// The current value, within [minValue, maxValue].
  float value() const { return value_; }
  /// Sets the value (clamped, snapped); fires onValueChanged when it changes.
  void setValue(float value);
  /// Sets the value without firing onValueChanged.
  void setValueWithoutNotify(float value);
  /// The value as 0..1 between minValue and maxValue.
  float normalizedValue() const;
  /// The value at screen pixel x over the slider's rectangle.
  float valueAt(float screenX) const;

  bool takesDrags() const override { return true; }
  bool dragsAtOnce() const override { return true; }
  void onPointerDown(const PointerEvent& event) override;
  void onPointerUp(const PointerEvent& event) override;
  void onBeginDrag(const PointerEvent& event) override;
  void onDrag(const PointerEvent& event) override;
  void onEndDrag(const PointerEvent& event) override;
  void awake() override;
  void start() override;

 private:
  float clampValue(float value) const;
  void showValue();
  float value_ = 0.0f;
};

}  // namespace vt
