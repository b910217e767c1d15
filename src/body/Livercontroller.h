#pragma once

#include <vector>

#include "body/Organcontroller.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// The liver's controller, on the liver's scene object; its cells are its children. Turns the life
/// changes of those cells into the liver's health degree.
class Livercontroller : public Organcontroller {
 public:
  /// A whole organ (health 1) with notice row 3.
  Livercontroller() : Organcontroller(3) {}

  /// The liver's organ cells in registration order; the organ registry hands out this very
  /// list, not a copy.
  std::vector<vt::Ref<vt::GameObject>> livercellslist;
  /// Size of `livercellslist`, at least 1.
  int livercellcounts = 1;

  /// Appends the organ cell `obj` to `livercellslist`. Called by the cell's status component
  /// when the cell starts; works before this component has started. Null is ignored.
  void injectLivercells(vt::GameObject* obj);
  /// Recomputes `health_degree` from `Globaldatas::aliveLiverCellCounts` after a life change of one
  /// of the liver's cells. Called by the cell's life change, synchronously.
  void calculateLivercellCounts();
};
