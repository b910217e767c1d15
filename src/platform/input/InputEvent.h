#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Vec.h"
#include "platform/input/Key.h"

namespace vt {

/// One raw input event from a backend or a script. Positions are screen pixels, origin at the
/// bottom-left, y up.
struct InputEvent {
  enum class Type {
    /// Primary pointer (left mouse button): down, moved (held or hovering), up.
    PointerDown,
    PointerMove,
    PointerUp,
    /// A finger (`finger` is the device's id): down, moved, up. The first finger down also
    /// drives the primary pointer.
    FingerDown,
    FingerMove,
    FingerUp,
    /// Right mouse button: a drag that holds two touches (the first where it began, the second
    /// at the cursor).
    SecondaryDown,
    SecondaryMove,
    SecondaryUp,
    /// Mouse wheel; `amount` steps, positive away from the user (zoom in).
    Wheel,
    /// A key went down / up.
    KeyDown,
    KeyUp,
    /// The user asked to close the game (window closed).
    Quit,
    /// The window lost the focus, was minimised or hidden, or the app went to the background.
    FocusLost,
  };
  InputEvent() = default;
  /// An event of `type` at `at` (pixels) for finger `fingerId`.
  explicit InputEvent(Type eventType, Vec2 at = {}, int64_t fingerId = 0)
      : type(eventType), position(at), finger(fingerId) {}

  /// What happened, where (pixels), which finger, how far (wheel steps) and which key.
  Type type = Type::PointerMove;
  Vec2 position;
  int64_t finger = 0;
  float amount = 0.0f;
  Key key = Key::Escape;
};

}  // namespace vt
