#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// A map object the player taps to open an enlarged view: "brain" toggles the enlarged brain
/// (the body state display hides while it is up), "lymphs_small" the enlarged lymph node.
class floatbrain : public vt::Component {
 public:
  /// The enlarged brain view, the body state display, the enlarged lymph node view.
  vt::Ref<vt::GameObject> thefloatbrain;
  vt::Ref<vt::GameObject> thestatecanvas;
  vt::Ref<vt::GameObject> lymphs_big;

  void update() override;
  /// On a press of the map pointer, taps the object when its collider is the first one hit.
  void regsterClicks();
  /// The tap: toggles this object's enlarged view.
  void handleClick();
  /// Shows or hides the body state display.
  void hiddenUiShow(bool show);
};
