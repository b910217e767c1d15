#pragma once

#include "platform/core/Component.h"

/// The battle set-up that the commander reads when it starts: a campaign stage's or a
/// skirmish's, on the antigen container. The stage set-up implements it from above.
class Battlesetup : public vt::Component {
 public:
  /// Applies the set-up; the commander calls it before it creates the root pathogen.
  virtual void init() = 0;
  /// Period of the command cycle, in seconds.
  virtual float getLoopTime() const = 0;
  /// The antigen type index (0..9) of the battle's pathogen.
  virtual float battleAntigenIndex() const = 0;
};
