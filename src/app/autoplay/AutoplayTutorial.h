#pragma once

#include <optional>
#include <string>

#include "content/battle/BattleView.h"
#include "platform/core/Vec.h"

class AutoplayEyes;
class AutoplayHands;

/// The autoplayer's way through the tutorial: it does what each step's dialog asks, pressing
/// where the step points (the next button, the cell or the place named), until the tutorial's
/// last order is given. The battle then goes on as any other.
class AutoplayTutorial {
 public:
  /// Makes the gesture the current step asks for. False when the step waits for the game (a
  /// cell walking, a marker being caught) and nothing is to be pressed now.
  bool act(AutoplayEyes& eyes, AutoplayHands& hands, double now);

 private:
  // The gestures of the steps; each returns true when it started one.
  bool tapAt(std::optional<vt::Vec2> world, const std::string& aim, double pace);
  bool tapNext(const BattleView::Tutorial& tutorial);
  bool longPress();
  bool raiseBcells(const BattleView::Tutorial& tutorial);
  bool multiSelect(const BattleView::Tutorial& tutorial);

  // The look being acted on.
  AutoplayEyes* eyes_ = nullptr;
  AutoplayHands* hands_ = nullptr;
  double now_ = 0.0;
  int step_ = -1;
  double lastPress_ = -100.0;
  // B cells bought at the step that asks for them.
  int bcells_ = 0;
};
