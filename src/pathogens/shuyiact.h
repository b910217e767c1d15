#pragma once

#include "core/Identifiers.h"
#include "pathogens/Bacteriaact.h"

/// The plague bacillus's behaviour ("b_shuyi"): it attacks the lungs, and the brain cells
/// authored on its template once the lungs are mostly dead. It reproduces and fires at every
/// command.
class shuyiact : public Bacteriaact {
 public:
  /// Lung cells, filled when the component starts.
  CellList lungcelllist;
  /// Brain cells authored on the template; no operation fills it.
  CellList braincelllist;

  shuyiact() : Bacteriaact(std::string(Identifiers::shuyi)) { finishinit = true; }

 protected:
  void fillHomeLists(Antigenmind& mind) override;
  const vt::Template* loadTemplate() const override;
  const CellList& chooseTargets() override;
  bool reproductionDraw(float r, int c, bool i, bool g) const override;
  bool wanderCondition(float r, int c, bool i, bool g) const override;
  bool fireCondition(float r, int c, bool i, bool g) const override;
};
