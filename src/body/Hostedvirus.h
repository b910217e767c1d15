#pragma once

#include <string>

/// What an organ cell asks of the virus hiding inside it. The virus behaviour implements this
/// beside vt::Component, so the cell reaches it on its parasite object with
/// `getComponent<Hostedvirus>()`.
class Hostedvirus {
 public:
  virtual ~Hostedvirus() = default;

  /// Brings the virus's state up to date and returns it. `trigger` labels the cause for the
  /// log only; an organ cell passes "hostdie" when a projectile killed its host.
  virtual std::string setCurrentVirusState(const std::string& trigger) = 0;
};
