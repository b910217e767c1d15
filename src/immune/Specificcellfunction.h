#pragma once

#include <string>

#include "platform/core/Component.h"

/// The immune cell's own behaviour, on every immune cell. So far it carries the cell's kind,
/// which the immune cell table counts by; detection, firing and speed arrive with immune combat.
class Specificcellfunction : public vt::Component {
 public:
  /// Behaviour type: "macrophage", "naturalkiller", "dendritic", "bcellpty" or "tcellpty";
  /// authored on each cell template.
  std::string type;

  Specificcellfunction() = default;
  explicit Specificcellfunction(std::string celltype) : type(std::move(celltype)) {}
};
