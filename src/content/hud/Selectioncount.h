#pragma once

#include "platform/core/Component.h"

/// The selected count on the HUD: how many living immune cells are selected, shown beside a
/// ring while at least one is. On the count's panel; its text is the child "Text".
class Selectioncount : public vt::Component {
 public:
  /// The count last shown.
  int shown = -1;

  void update() override;
};
