#pragma once

#include "platform/core/Component.h"

/// Registers a stomach cell with its organ's `stomachcontroller` when the cell starts.
class stocellstatus : public vt::Component {
 public:
  /// Hands the cell to its organ controller.
  void start() override;
  /// Revives the cell (`Baseorgancell.lifeController(false, "")`).
  void reBorn();
};
