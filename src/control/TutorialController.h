#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// The tutorial's guide on "Canvas" of the tutorial scene. What the map gestures and the
/// selection read and report: the current step, the reports that move it on, and the HUD's
/// multi-select button handed over to it. The dialog, the step records and the gating of the
/// other panels arrive with the tutorial.
class TutorialController : public vt::Component {
 public:
  /// The current step, -1 before the first.
  int currentstep = -1;
  /// The HUD's multi-select button, handed over by the HUD and kept hidden until its step.
  vt::Ref<vt::GameObject> multis;
  /// Whether the last step has been reported done.
  bool finished = false;

  /// The player did what the step asks (reported by the code that saw it): false moves to the next
  /// step, true ends the tutorial.
  void receiveMsg(bool islast);
  /// The current step.
  int getCurrentStep() const { return currentstep; }
  /// Stores the HUD's multi-select button and hides it.
  void Setmultis(vt::GameObject* ms);
};
