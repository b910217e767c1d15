#pragma once

#include "platform/core/Component.h"

/// On the victory panel's button: back to the screen the battle was started from.
class VictoryEvents : public vt::Component {
 public:
  /// With the pathogen commander present: a click, then the skirmish setup after a skirmish,
  /// else the stage list.
  void handleClickOfVictory();
};
