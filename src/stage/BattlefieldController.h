#pragma once

#include "pathogens/Battlesetup.h"

/// The skirmish set-up on the antigen container of "Battlefield": from the bag's class and
/// difficulty it derives the command period, the children per reproduction and the battle's
/// antigen type. Read by the commander at its start.
class BattlefieldController : public Battlesetup {
 public:
  /// Period of the commander's command cycle, in seconds.
  float looptime = 0.8f;
  /// The antigen type index of the battle (a whole number).
  float finalantiindex = 0.0f;

  /// Reads the bag (no bag: class 0, difficulty 0) and applies the set-up.
  void init() override;
  float getLoopTime() const override { return looptime; }
  float getFinalantiindex() const { return finalantiindex; }
  float battleAntigenIndex() const override { return finalantiindex; }
  /// Draws the battle's antigen type within class `type` (never "v_hiv").
  void setGameAntigen(int type);
};
