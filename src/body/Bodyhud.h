#pragma once

#include <string>

namespace vt {
class GameObject;
struct Template;
}  // namespace vt

/// What the organs ask of the battle HUD (`themenus`, on the HUD's scene object, the organ
/// controllers' `currentcanvas`). The HUD implements this beside vt::Component, so the organs
/// reach it with `getComponent<Bodyhud>()` without knowing the HUD's class.
class Bodyhud {
 public:
  virtual ~Bodyhud() = default;

  /// Puts up the defeat panel made from `diepanel` with the cause `dyingtype`; only the first
  /// call of a battle acts.
  virtual void geneDiepanel(const vt::Template* diepanel, const std::string& dyingtype) = 0;
  /// The HUD's medicine box object (shown when the liver first suffers), or null.
  virtual vt::GameObject* medicalboxobject() = 0;
  /// Whether the defeat panel has been put up in this battle.
  virtual bool hasdefeated() const = 0;
  /// The cause given with the defeat ("" before it).
  virtual std::string defeatcause() const = 0;
  /// Game time (s) at which the defeat happened (0 before it).
  virtual double defeattime() const = 0;
};
