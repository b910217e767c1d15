#pragma once

#include "platform/core/Component.h"

/// Loads the running scene again, by its build index and without the loading screen, ten
/// seconds after it starts.
class reload : public vt::Component {
 public:
  /// Seconds of game time before the reload.
  static constexpr float delay = 10.0f;

  void start() override;
};
