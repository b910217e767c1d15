#pragma once

#include <string_view>

#include "platform/core/Component.h"

/// On the stage notice panel: when the panel's opening animation ends, the game pauses until
/// the player closes the notice.
class stagenoticeevents : public vt::Component {
 public:
  /// Pauses the game (time scale 0).
  void handleStagepanelAnimationover();
  /// Receives the opening animation's end event "handleStagepanelAnimationover".
  void onAnimationEvent(std::string_view function, float parameter) override;
};
