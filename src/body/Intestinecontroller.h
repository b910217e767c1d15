#pragma once

#include <vector>

#include "body/Organcontroller.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// The intestine's controller, on the intestine's scene object; its cells are its children. Turns
/// the life changes of those cells into the intestine's health degree.
class Intestinecontroller : public Organcontroller {
 public:
  /// A whole organ (health 1) with notice row 5.
  Intestinecontroller() : Organcontroller(5) {}

  /// The intestine's organ cells in registration order; the organ registry hands out this very
  /// list, not a copy.
  std::vector<vt::Ref<vt::GameObject>> intestinecelllist;
  /// Size of `intestinecelllist`, at least 1.
  int itstncellcounts = 1;

  /// Appends the organ cell `obj` to `intestinecelllist`. Called by the cell's status component
  /// when the cell starts; works before this component has started. Null is ignored.
  void injectLivercells(vt::GameObject* obj);
  /// Recomputes `health_degree` from `Globaldatas::aliveIntestineCellCounts` after a life change of
  /// one of the intestine's cells. Called by the cell's life change, synchronously.
  void calculateLungcellCounts();
};
