#pragma once

#include <vector>

#include "body/Organcontroller.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// The heart's controller, on the heart's scene object; its cells are its children. Turns the life
/// changes of those cells into the heart's health degree.
class heartcontroller : public Organcontroller {
 public:
  /// A whole organ (health 1) with notice row 2.
  heartcontroller() : Organcontroller(2) {}

  /// The heart's organ cells in registration order; the organ registry hands out this very
  /// list, not a copy.
  std::vector<vt::Ref<vt::GameObject>> heartcelllist;
  /// Size of `heartcelllist`, at least 1.
  int heartcellcounts = 1;

  /// Appends the organ cell `obj` to `heartcelllist`. Called by the cell's status component
  /// when the cell starts; works before this component has started. Null is ignored.
  void injectLivercells(vt::GameObject* obj);
  /// Recomputes `health_degree` from `Globaldatas::aliveheartCellCounts` after a life change of one
  /// of the heart's cells. Called by the cell's life change, synchronously.
  void calculateLungcellCounts();
};
