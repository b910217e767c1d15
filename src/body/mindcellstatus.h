#pragma once

#include "platform/core/Component.h"

/// Registers a brain cell with its organ's `Mindcontroller` when the cell starts.
class mindcellstatus : public vt::Component {
 public:
  /// Hands the cell to its organ controller.
  void start() override;
  /// Revives the cell (`Baseorgancell.lifeController(false, "")`).
  void reBorn();
};
