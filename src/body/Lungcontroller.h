#pragma once

#include "body/Organcontroller.h"

/// One lung's controller, on that lung's scene object; its cells are its children and its
/// parent carries the `Lungmanager` of both lungs. `health_degree` is this lung's own fraction
/// of living cells: it darkens this lung's picture in (0.1, 0.2]. Each lung regenerates on its
/// own clock while the manager's `candivision` holds.
class Lungcontroller : public Organcontroller {
 public:
  /// Notice row 1.
  Lungcontroller() : Organcontroller(1, {}) {}

  /// This lung's organ cells in registration order.
  CellList& lungcelllist = cells();
  /// Size of `lungcelllist`, at least 1.
  int& lungcellconuts = cellcounts;
  /// Living cells of `lungcelllist`, counted afresh on every change.
  int alivecellcounts = 0;

  /// Appends the organ cell `obj` to `lungcelllist` and counts it when it lives. Null is
  /// ignored.
  void injectLivercells(vt::GameObject* obj);
  /// After a life change of one of this lung's cells: counts its living cells, has the
  /// `Lungmanager` on the parent recompute the lungs' health, then updates this lung's own
  /// fraction. Synchronous.
  void calculateLungcellCounts() override;

 protected:
  void onHealthdegreeChanged() override;
  bool mayRegenerate() const override;
  void revive(vt::GameObject& cell) override;

 private:
  class Lungmanager* manager() const;
};
