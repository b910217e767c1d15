#pragma once

#include "core/Identifiers.h"
#include "pathogens/Bacteriaact.h"
#include "platform/core/Ref.h"

/// The helicobacter's behaviour ("b_youmen"): it attacks the stomach. It decides whether to
/// reproduce first, then wanders and fires, and only then starts the batch; an empty target
/// list only skips its wander.
class Youmenact : public Bacteriaact {
 public:
  /// Stomach cells, filled when the component starts.
  CellList stocelllist;
  /// The commander, taken when the component starts.
  vt::Ref<Antigenmind> atmd;

  Youmenact() : Bacteriaact(std::string(Identifiers::youmen)) {}

 protected:
  void fillHomeLists(Antigenmind& mind) override;
  const vt::Template* loadTemplate() const override;
  const CellList& chooseTargets() override { return stocelllist; }
  bool reproductionDraw(float r, int c, bool i, bool g) const override;
  bool wanderCondition(float r, int c, bool i, bool g) const override;
  bool fireCondition(float r, int c, bool i, bool g) const override;
  bool reproducesLast() const override { return true; }
};
