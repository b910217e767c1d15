#pragma once

#include <string>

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
  int step_ = -1;
  double lastPress_ = -100.0;
  // B cells bought at step 19.
  int bcells_ = 0;
};
