#pragma once

#include "core/Identifiers.h"
#include "pathogens/VriusGenerality.h"

/// The influenza virus's behaviour ("v_liugan"): at every search it picks the lungs, the
/// stomach or the intestine (only the lungs while its type is rare).
class liuganact : public VriusGenerality {
 public:
  /// Below this many living influenza viruses every search looks at the lungs.
  static constexpr int fewforlungs = 20;

  liuganact() : VriusGenerality(std::string(Identifiers::liugan)) {}

 protected:
  /// None: the hosts are chosen at each search.
  const CellList* homeList() override { return nullptr; }
  const vt::Template* loadTemplate() const override;
  void chooseSearchList() override;
};
