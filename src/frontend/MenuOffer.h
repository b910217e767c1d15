#pragma once

#include "platform/core/Component.h"

/// The rewarded-video offer of a menu screen, as the stage list and the skirmish setup consult
/// it before they start a battle. The offer component (on the screen's "Canvas") derives from
/// this; a screen without one starts the battle at once.
class MenuOffer : public vt::Component {
 public:
  /// Called when the player starts a battle: true when the offer steps in (it shows itself,
  /// or its panel is open) and the battle must not start now.
  virtual bool intervene() = 0;

  /// Whether the offer on the active screen's "Canvas" steps in; false when there is none.
  static bool holdsBack();
};
