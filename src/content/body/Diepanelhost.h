#pragma once

#include <string>

#include "body/Bodyhud.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// The battle HUD's answer to the organs (on "Canvas"): puts up the defeat panel once per
/// battle, under the HUD (the battle goes on behind it), keeps the cause and the game time of
/// the defeat, and shows the medicine box when the liver asks.
class Diepanelhost : public vt::Component, public Bodyhud {
 public:
  /// The defeat panel has been put up.
  bool hasdiepanels = false;
  /// The cause given with the defeat.
  std::string dietype;
  /// Game time (s) of the defeat.
  double dietime = 0.0;
  /// The medicine box (authored; none until the medicine panel exists).
  vt::Ref<vt::GameObject> medicalbox;
  /// The panel put up, once it is.
  vt::Ref<vt::GameObject> panel;

  /// Only the first call of a battle acts: records the cause and the time, makes the panel from
  /// `diepanel` (the "diepanel" template when null) under the HUD, naming the organ on it.
  void geneDiepanel(const vt::Template* diepanel, const std::string& dyingtype) override;
  vt::GameObject* medicalboxobject() override { return medicalbox.get(); }
  bool hasdefeated() const override { return hasdiepanels; }
  std::string defeatcause() const override { return dietype; }
  double defeattime() const override { return dietime; }
};
