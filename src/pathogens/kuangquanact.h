#pragma once

#include "body/Mindcontroller.h"
#include "core/Identifiers.h"
#include "pathogens/VriusGenerality.h"

/// The rabies virus's behaviour ("v_kuangquan"): its hosts are the brain's cells, all five
/// functions in one list.
class kuangquanact : public VriusGenerality {
 public:
  /// The brain controller, taken at start.
  vt::Ref<Mindcontroller> mind;

  kuangquanact() : VriusGenerality(std::string(Identifiers::kuangquan)) {}

 protected:
  const CellList* homeList() override;
  const vt::Template* loadTemplate() const override;
  void initTypeFields() override;
  bool clearsInstructOnArrival() const override { return true; }
};
