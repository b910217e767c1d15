#pragma once

#include <span>
#include <string>

#include "body/Cancerorgan.h"

/// The stomach's controller, on the stomach's scene object; its cells are its children. Some
/// of its bands add to the notices already listed instead of replacing them.
class stomachcontroller : public Cancerorgan {
 public:
  /// A whole organ (health 1) with notice row 4.
  stomachcontroller() : Cancerorgan(4) {}

  /// The stomach's organ cells in registration order (the registry's "stomach" list).
  CellList& stocelllist = cells();
  /// Size of `stocelllist`, at least 1.
  int stocellcounts = 1;

  /// Recomputes the health from `Globaldatas::aliveStoCellCounts` after a life change of one
  /// of the stomach's cells; synchronous.
  void calculateLungcellCounts();
  /// "器官触发者胃".
  std::string diecause() const override;

 protected:
  std::span<const Symptomband> bands() const override;
};
