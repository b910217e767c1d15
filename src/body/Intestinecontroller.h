#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// The intestine controller on "organs/Intestine": the organ's cells in registration order.
class Intestinecontroller : public vt::Component {
 public:
  /// The organ's cells, in registration order; exists from construction.
  std::vector<vt::Ref<vt::GameObject>> intestinecelllist;

  /// Appends a starting organ cell to `intestinecelllist`.
  void injectLivercells(vt::GameObject* obj) { intestinecelllist.emplace_back(obj); }
};
