#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// The HUD's medicine box button: opens the medicine panel (locking move orders and the map's
/// gestures) or closes it again.
class medicine : public vt::Component {
 public:
  /// The medicine panel.
  vt::Ref<vt::GameObject> medicineobj;

  /// A click of the button.
  void handleClick();
  /// 0.2 s after closing: the HUD's `hidePanel` (gestures back, moves unlocked, offer hidden).
  void hidePanel();
};
