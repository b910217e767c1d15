#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// The heart controller on "organs/Heart": the organ's cells in registration order.
class heartcontroller : public vt::Component {
 public:
  /// The organ's cells, in registration order; exists from construction.
  std::vector<vt::Ref<vt::GameObject>> heartcelllist;

  /// Appends a starting organ cell to `heartcelllist`.
  void injectLivercells(vt::GameObject* obj) { heartcelllist.emplace_back(obj); }
};
