#pragma once

#include <vector>

#include "body/Organcontroller.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// The kidneys' controller, on the kidneys' common scene object; its cells are the children of
/// the left and the right kidney objects under it. Turns the life changes of those cells into
/// the kidneys' health degree.
class KidneyCotroller : public Organcontroller {
 public:
  /// A whole organ (health 1) with notice row 6.
  KidneyCotroller() : Organcontroller(6) {}

  /// The cells of both kidneys in registration order; the organ registry hands out this very
  /// list, not a copy.
  std::vector<vt::Ref<vt::GameObject>> kidneycelllist;
  /// Size of `kidneycelllist`, at least 1.
  int kidneycellconuts = 1;

  /// Appends the organ cell `obj` to `kidneycelllist`. Called by the cell's status component
  /// when the cell starts; works before this component has started. Null is ignored.
  void injectLivercells(vt::GameObject* obj);
  /// Recomputes `health_degree` from `Globaldatas::alivekidneyCellCounts` after a life change of
  /// one of the kidneys' cells. Called by the cell's life change, synchronously.
  void calculateLungcellCounts();
};
