#pragma once

#include "platform/core/Component.h"

/// Registers a liver cell with its organ's `Livercontroller` when the cell starts.
class Livercellstatus : public vt::Component {
 public:
  /// Hands the cell to its organ controller.
  void start() override;
  /// Revives the cell (`Baseorgancell.lifeController(false, "")`).
  void reBorn();
};
