#pragma once

#include "platform/ui/PointerHandler.h"
#include "platform/ui/Signal.h"

namespace vt {

class Graphic;

/// A pressable element. `onClick` fires on press and release over it; while pressed it grows
/// slightly and brightens (the Graphic on its own object).
class Button : public PointerHandler {
 public:
  /// Fired on every click while interactable.
  Signal<> onClick;
  /// A button that is not interactable takes presses (they stop at it) but never clicks.
  bool interactable = true;
  /// Scale while pressed.
  float pressedScale = 1.06f;
  /// Brightening while pressed (0..1).
  float pressedHighlight = 0.18f;

  /// Whether a press on it is under way.
  bool pressed() const { return pressed_; }

  void onPointerDown(const PointerEvent& event) override;
  void onPointerUp(const PointerEvent& event) override;
  void onPointerClick(const PointerEvent& event) override;
  void update() override;
  void onDisable() override;

 private:
  void applyLook(float amount);
  bool pressed_ = false;
  float look_ = 0.0f;
  float restScaleX_ = 1.0f;
  float restScaleY_ = 1.0f;
  bool haveRest_ = false;
};

}  // namespace vt
