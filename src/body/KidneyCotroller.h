#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// The kidney controller on "organs/Kidney" (both kidneys): the organ's cells in registration
/// order.
class KidneyCotroller : public vt::Component {
 public:
  /// The organ's cells, in registration order; exists from construction.
  std::vector<vt::Ref<vt::GameObject>> kidneycelllist;

  /// Appends a starting organ cell to `kidneycelllist`.
  void injectLivercells(vt::GameObject* obj) { kidneycelllist.emplace_back(obj); }
};
