#pragma once

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// What the lymph node and its production queue need of the battle HUD on the UI root: the
/// immune cell panel's entries, the arrival of B and T entries, and showing the panel. The HUD
/// implements it one layer up beside being a component; find it with
/// `getComponent<Immunepanelhost>()`.
class Immunepanelhost {
 public:
  virtual ~Immunepanelhost() = default;
  /// The panel's entries in kind-index order (macrophage, natural killer, dendritic, B, T).
  virtual const std::vector<vt::Ref<vt::GameObject>>& panelentries() const = 0;
  /// A new marker is known: reset the B and T radars, add or update the B and T entries.
  virtual void dynamiclyInjectList(const std::string& mhc) = 0;
  /// Whether the immune cell panel is shown.
  virtual bool immunepanelShown() const = 0;
  /// Shows the panel for `lymph` (true) or hides it (false; nothing else is restored).
  virtual void setImmunepanelVisibility(bool value, vt::GameObject* lymph) = 0;
  /// Closes the panel as its close button does (the map and move orders come back shortly).
  virtual void closeImmunepanel() = 0;
  /// The tutorial's step, or -1 outside the tutorial.
  virtual int tutorialstep() const { return -1; }
};
