#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// The liver controller on "organs/Liver": the organ's cells in registration order.
class Livercontroller : public vt::Component {
 public:
  /// The organ's cells, in registration order; exists from construction.
  std::vector<vt::Ref<vt::GameObject>> livercellslist;

  /// Appends a starting organ cell to `livercellslist`.
  void injectLivercells(vt::GameObject* obj) { livercellslist.emplace_back(obj); }
};
