#pragma once

#include "platform/core/GameObject.h"

/// Hands a starting organ cell to the controller of type T on its parent (`levelsUp` 1) or
/// grandparent (`levelsUp` 2). A cell without that controller above it is left alone.
template <class T>
void registerOrganCell(vt::GameObject& cell, int levelsUp) {
  vt::GameObject* holder = cell.parent();
  if (holder && levelsUp == 2) holder = holder->parent();
  if (T* controller = holder ? holder->getComponent<T>() : nullptr) {
    controller->injectLivercells(&cell);
  }
}
