#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// The stomach controller on "organs/Stomach": the organ's cells in registration order.
class stomachcontroller : public vt::Component {
 public:
  /// The organ's cells, in registration order; exists from construction.
  std::vector<vt::Ref<vt::GameObject>> stocelllist;

  /// Appends a starting organ cell to `stocelllist`.
  void injectLivercells(vt::GameObject* obj) { stocelllist.emplace_back(obj); }
};
