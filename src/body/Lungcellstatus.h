#pragma once

#include "platform/core/Component.h"

/// Registers a lung cell with its organ's `Lungcontroller` when the cell starts.
class Lungcellstatus : public vt::Component {
 public:
  /// Hands the cell to its organ controller.
  void start() override;
  /// Revives the cell (`Baseorgancell.lifeController(false, "")`).
  void reBorn();
};
