#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// The lung controller on each lung's object: the organ's cells in registration order.
class Lungcontroller : public vt::Component {
 public:
  /// The organ's cells, in registration order; exists from construction.
  std::vector<vt::Ref<vt::GameObject>> lungcelllist;

  /// Appends a starting organ cell to `lungcelllist`.
  void injectLivercells(vt::GameObject* obj) { lungcelllist.emplace_back(obj); }
};
