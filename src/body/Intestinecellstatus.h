#pragma once

#include "platform/core/Component.h"

/// Registers an intestine cell with its organ's `Intestinecontroller` when the cell starts.
class Intestinecellstatus : public vt::Component {
 public:
  /// Hands the cell to its organ controller.
  void start() override;
  /// Revives the cell (`Baseorgancell.lifeController(false, "")`).
  void reBorn();
};
