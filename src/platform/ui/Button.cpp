/*
 * Turns pointer events into a click signal and an eased pressed look. The handlers only set
 * `pressed_`, and update() moves `look_` towards it through applyLook().
 */
#include "platform/ui/Button.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"

namespace vt {

void Button::onPointerDown(const PointerEvent&) {
  if (!interactable) return;
  pressed_ = true;
  // A new press while the button is still shrinking must not record the enlarged scale as its rest
  // scale.
  if (!haveRest_) {
    Vec3 s = transform().localScale();
    restScaleX_ = s.x;
    restScaleY_ = s.y;
    haveRest_ = true;
  }
}

void Button::onPointerUp(const PointerEvent&) { pressed_ = false; }

void Button::onPointerClick(const PointerEvent&) {
  if (interactable) onClick.emit();
}

void Button::applyLook(float amount) {
  look_ = amount;
  if (Graphic* g = gameObject().getComponent<Graphic>()) g->setHighlight(pressedHighlight * look_);
  if (haveRest_) {
    float grow = 1.0f + (pressedScale - 1.0f) * look_;
    Vec3 s = transform().localScale();
    transform().setLocalScale({restScaleX_ * grow, restScaleY_ * grow, s.z});
    if (look_ <= 0.0f) haveRest_ = false;
  }
}

void Button::update() {
  // Unscaled time, so buttons still answer while the game is paused.
  float step = Engine::current().time().unscaledDeltaTime / 0.08f;
  float target = pressed_ ? 1.0f : 0.0f;
  if (look_ == target) return;
  // Clamping lands exactly on the target, which the equality test above relies on. A full change
  // takes 0.08 s, about five frames at 60 per second.
  applyLook(look_ < target ? std::min(target, look_ + step) : std::max(target, look_ - step));
}

void Button::onDisable() {
  pressed_ = false;
  if (look_ > 0.0f) applyLook(0.0f);
}

}  // namespace vt
