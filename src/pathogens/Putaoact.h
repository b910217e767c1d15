#pragma once

#include "core/Identifiers.h"
#include "pathogens/Bacteriaact.h"

/// The staphylococcus's behaviour ("b_putao"): it attacks the brain, the heart and the
/// intestine.
class Putaoact : public Bacteriaact {
 public:
  /// Cells of its home organs, filled when the component starts.
  CellList mindcelllist;
  CellList heartcelllist;
  CellList itstncelllist;

  Putaoact() : Bacteriaact(std::string(Identifiers::putao)) {}

 protected:
  void fillHomeLists(Antigenmind& mind) override;
  const vt::Template* loadTemplate() const override;
  const CellList& chooseTargets() override;
  bool reproductionDraw(float r, int c, bool i, bool g) const override;
  bool wanderCondition(float r, int c, bool i, bool g) const override;
  bool fireCondition(float r, int c, bool i, bool g) const override;
};
