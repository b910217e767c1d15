#pragma once

#include <string>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/ResourceRegistry.h"

class Antigenpropertylist;

/// Copies its antigen type's blood and lifetime into live values. A pathogen template may
/// carry it.
class Specificantigenfunctions : public vt::Component {
 public:
  /// The antigen type id; set on the template.
  std::string type;
  /// The type's property record (owned by `Antigenproperties`).
  Antigenpropertylist* staticp = nullptr;
  /// Live hit points.
  float currentblood = 0.0f;
  /// Projectile template; set on the template.
  const vt::Template* bullet = nullptr;
  /// Live lifetime in seconds.
  float currentlifetime = 0.0f;

  Specificantigenfunctions() = default;
  explicit Specificantigenfunctions(std::string antigentype) : type(std::move(antigentype)) {}

  /// Takes the record and copies its blood and lifetime.
  void start() override;
  /// `staticp` = the record of `type`.
  void StaticPropertyinit();
  /// Copies blood and lifetime from the record again.
  void dynamicProperty();
  /// Destroys this component's object.
  void Die();
  /// Does nothing.
  void Attaking() {}
};
