#pragma once

#include <vector>

#include "body/Organcontroller.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// The stomach's controller, on the stomach's scene object; its cells are its children. Turns the
/// life changes of those cells into the stomach's health degree.
class stomachcontroller : public Organcontroller {
 public:
  /// A whole organ (health 1) with notice row 4.
  stomachcontroller() : Organcontroller(4) {}

  /// The stomach's organ cells in registration order; the organ registry hands out this very
  /// list, not a copy.
  std::vector<vt::Ref<vt::GameObject>> stocelllist;
  /// Size of `stocelllist`, at least 1.
  int stocellcounts = 1;

  /// Appends the organ cell `obj` to `stocelllist`. Called by the cell's status component
  /// when the cell starts; works before this component has started. Null is ignored.
  void injectLivercells(vt::GameObject* obj);
  /// Recomputes `health_degree` from `Globaldatas::aliveStoCellCounts` after a life change of one
  /// of the stomach's cells. Called by the cell's life change, synchronously.
  void calculateLungcellCounts();
};
