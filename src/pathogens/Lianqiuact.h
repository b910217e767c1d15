#pragma once

#include "core/Identifiers.h"
#include "pathogens/Bacteriaact.h"

/// The streptococcus's behaviour ("b_lianqiu"): it attacks the lungs, the heart and the kidneys.
class Lianqiuact : public Bacteriaact {
 public:
  /// Cells of its home organs, filled when the component starts.
  CellList lungcelllist;
  CellList heartcelllist;
  CellList kdncelllist;

  Lianqiuact() : Bacteriaact(std::string(Identifiers::lianqiu)) {}

 protected:
  void fillHomeLists(Antigenmind& mind) override;
  const vt::Template* loadTemplate() const override;
  const CellList& chooseTargets() override;
  bool reproductionDraw(float r, int c, bool i, bool g) const override;
  bool wanderCondition(float r, int c, bool i, bool g) const override;
  bool fireCondition(float r, int c, bool i, bool g) const override;
};
