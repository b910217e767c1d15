#pragma once

#include "platform/core/Component.h"

/// Registers a kidney cell with its organ's `KidneyCotroller` when the cell starts.
class Kidneycellstatus : public vt::Component {
 public:
  /// Hands the cell to its organ controller.
  void start() override;
  /// Revives the cell (`Baseorgancell.lifeController(false, "")`).
  void reBorn();
};
