#pragma once

#include "body/Baseorgancell.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

/// The organ-specific status component every organ cell carries beside `Baseorgancell`: when
/// the cell starts it hands the cell to the `Controller` on its parent (`LevelsUp` 1) or
/// grandparent (`LevelsUp` 2); a cell without that controller above it is left alone.
template <class Controller, int LevelsUp>
class Organcellstatus : public vt::Component {
 public:
  /// Hands the cell to its organ controller (`injectLivercells`).
  void start() override {
    vt::GameObject* holder = gameObject().parent();
    if (holder && LevelsUp == 2) holder = holder->parent();
    if (Controller* controller = holder ? holder->getComponent<Controller>() : nullptr) {
      controller->injectLivercells(&gameObject());
    }
  }
  /// Revives the cell (`Baseorgancell::lifeController(false, "")`).
  void reBorn() {
    if (Baseorgancell* cell = gameObject().template getComponent<Baseorgancell>()) {
      cell->lifeController(false, "");
    }
  }
};
