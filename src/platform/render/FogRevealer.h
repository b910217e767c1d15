#pragma once

#include "platform/core/Component.h"

namespace vt {

/// Clears the fog of war in a circle around its object while active and enabled.
class FogRevealer : public Component {
 public:
  /// Radius of the clear circle in world units.
  float radius = 3.0f;

  void onEnable() override;
  void onDisable() override;
};

}  // namespace vt
