#pragma once

#include <string>

#include "body/Organcontroller.h"

/// The liver's controller, on the liver's scene object; its cells are its children. Its first
/// loss below 0.9 brings up the HUD's medicine box; from (0.2, 0.3] on it never regenerates.
class Livercontroller : public Organcontroller {
 public:
  /// A whole organ (health 1) with notice row 3.
  Livercontroller();

  /// The liver's organ cells in registration order (the registry's "liver" list).
  CellList& livercellslist = cells();
  /// Size of `livercellslist`, at least 1.
  int& livercellcounts = cellcounts;
  /// The liver's name for its regeneration clock.
  float& fcounts = regeneratecircle;

  /// The liver's name for the recomputation from `Globaldatas::aliveLiverCellCounts`.
  void calculateLivercellCounts() { calculateLungcellCounts(); }

 protected:
  void specialAction(const Symptomband& band) override;
  bool mayRegenerate() const override { return candivision; }
};
