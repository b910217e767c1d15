#pragma once

#include "core/Identifiers.h"
#include "pathogens/VriusGenerality.h"

/// The coxsackie virus's behaviour ("v_kesa"): its hosts are the commander's intestine cells.
class Kesaact : public VriusGenerality {
 public:
  Kesaact() : VriusGenerality(std::string(Identifiers::kesa)) {}

 protected:
  const CellList* homeList() override;
  const vt::Template* loadTemplate() const override;
  void initTypeFields() override;
  /// In a campaign the hosts are taken 0.1 s after the start ("initTempListLater").
  void startTempList() override;
  bool clearsInstructOnArrival() const override { return true; }
};
