#pragma once

#include "body/Livercontroller.h"
#include "core/Identifiers.h"
#include "pathogens/VriusGenerality.h"

/// The hepatitis B virus's behaviour ("v_yigan"): its hosts are the liver controller's cells.
class Livervirusact : public VriusGenerality {
 public:
  /// The liver controller, taken at start.
  vt::Ref<Livercontroller> liver;

  Livervirusact() : VriusGenerality(std::string(Identifiers::yigan)) {}

 protected:
  const CellList* homeList() override;
  const vt::Template* loadTemplate() const override;
  void initTypeFields() override;
};
