#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

/// What the lymph node needs of an immune cell's selection component: whether it is selected,
/// deselecting it, and the lymph node that raised it. The selection component implements it
/// one layer up.
class Immuneselection : public vt::Component {
 public:
  /// Whether the player has the cell selected.
  virtual bool selectedcell() const = 0;
  /// Selects (true) or deselects the cell; `reason` labels the change.
  virtual void setSelectValue(bool value, const std::string& reason) = 0;
  /// The lymph node that raised the cell.
  virtual void setFactory(vt::GameObject* lymph) = 0;
};
