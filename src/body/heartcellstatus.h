#pragma once

#include "platform/core/Component.h"

/// Registers a heart cell with its organ's `heartcontroller` when the cell starts.
class heartcellstatus : public vt::Component {
 public:
  /// Hands the cell to its organ controller.
  void start() override;
  /// Revives the cell (`Baseorgancell.lifeController(false, "")`).
  void reBorn();
};
