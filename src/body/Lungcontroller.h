#pragma once

#include <vector>

#include "body/Organcontroller.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// One lung's controller, on that lung's scene object; its cells are its children and its
/// parent carries the `Lungmanager` of both lungs. `health_degree` is this lung's own fraction
/// of living cells; the lungs' health as an organ is the manager's.
class Lungcontroller : public Organcontroller {
 public:
  /// A whole organ (health 1) with notice row 1.
  Lungcontroller() : Organcontroller(1) {}

  /// This lung's organ cells in registration order.
  std::vector<vt::Ref<vt::GameObject>> lungcelllist;
  /// Size of `lungcelllist`, at least 1.
  int lungcellconuts = 1;
  /// Living cells of `lungcelllist`: counted up as cells register, then afresh on every change.
  int alivecellcounts = 0;

  /// Appends the organ cell `obj` to `lungcelllist`. Called by the cell's status component
  /// when the cell starts; works before this component has started. Null is ignored.
  void injectLivercells(vt::GameObject* obj);
  /// After a life change of one of this lung's cells: counts its living cells, has the
  /// `Lungmanager` on the parent recompute the lungs' health, then updates this lung's own
  /// fraction. Called by the cell's life change, synchronously.
  void calculateLungcellCounts();
};
