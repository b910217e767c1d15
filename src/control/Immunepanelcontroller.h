#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// Shows and hides the immune cell panel it sits on, and remembers the lymph node it is open
/// for.
class Immunepanelcontroller : public vt::Component {
 public:
  /// The lymph node the panel is open for; none when closed.
  vt::Ref<vt::GameObject> currentLymph;
  /// The panel's close button.
  vt::Ref<vt::GameObject> closeimg;

  /// Shows (playing "uiclick" and placing the close button) or hides the panel.
  void setImmunepanelVisibility(bool value, vt::GameObject* canvas);
  /// Places the close button: higher while the tutorial's dialog is shown.
  void putCloseimgUp(vt::GameObject* canvas);
};
