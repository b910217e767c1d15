#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// Every organ cell of the battle, in the order the cells started. Sits on "organs".
class Bodycellmanager : public vt::Component {
 public:
  /// Organ cells in start order.
  std::vector<vt::Ref<vt::GameObject>> allcelllist;

  /// Appends a starting organ cell.
  void AddCell(vt::GameObject* gobj) { allcelllist.emplace_back(gobj); }
};
