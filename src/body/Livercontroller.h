#pragma once

#include <span>
#include <string>

#include "body/Organcontroller.h"

/// The liver's controller, on the liver's scene object; its cells are its children. Its first
/// loss below 0.9 brings up the HUD's medicine box; from (0.2, 0.3] on it never regenerates.
class Livercontroller : public Organcontroller {
 public:
  /// A whole organ (health 1) with notice row 3.
  Livercontroller() : Organcontroller(3) {}

  /// The liver's organ cells in registration order (the registry's "liver" list).
  CellList& livercellslist = cells();
  /// Size of `livercellslist`, at least 1.
  int livercellcounts = 1;
  /// The liver's name for its regeneration clock.
  float& fcounts = regeneratecircle;

  /// Recomputes the health from `Globaldatas::aliveLiverCellCounts` after a life change of one
  /// of the liver's cells; synchronous.
  void calculateLivercellCounts();
  /// "器官触发者肝脏".
  std::string diecause() const override;

 protected:
  std::span<const Symptomband> bands() const override;
  void specialAction(const Symptomband& band) override;
  bool mayRegenerate() const override { return candivision; }
};
