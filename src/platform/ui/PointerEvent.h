#pragma once

#include "platform/core/Vec.h"

namespace vt {

class GameObject;

/// What a pointer handler is told. Positions in screen pixels (origin bottom-left, y up).
struct PointerEvent {
  Vec2 position;
  /// Where the press began.
  Vec2 pressPosition;
  /// Movement since the previous event of this press.
  Vec2 delta;
  /// The element hit when the press began (valid during the call only).
  GameObject* pressed = nullptr;
};

}  // namespace vt
