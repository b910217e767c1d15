#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// Shows and hides the immune cell panel it sits on, and places the panel's close button.
class Immunepanelcontroller : public vt::Component {
 public:
  /// The lymph node the panel is open for; none when closed.
  vt::Ref<vt::GameObject> currentLymph;
  /// The panel's close button.
  vt::Ref<vt::GameObject> closeimg;

  /// Close button position while the tutorial's dialog is up, and otherwise (canvas units).
  static constexpr float kCloseX = 1.2698f;
  static constexpr float kCloseYDialog = 210.0f;
  static constexpr float kCloseY = -146.0f;

  /// Shows (with the "uiclick" sound and the close button placed; at tutorial step 18 the
  /// tutorial moves on) or hides the panel.
  void setImmunepanelVisibility(bool value, vt::GameObject* canvas);
  /// Places the close button clear of the tutorial's dialog panel when that is shown.
  void putCloseimgUp(vt::GameObject* canvas);
};
