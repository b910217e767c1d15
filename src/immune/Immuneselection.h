#pragma once

#include <string>

namespace vt {
class GameObject;
}

/// What the immune side needs of a cell's selection component: whether it is selected,
/// deselecting it, the lymph node that raised it, and the news that its tentacle killed a
/// pathogen. The selection component (one layer up) implements it beside being a component;
/// find it with `getComponent<Immuneselection>()`.
class Immuneselection {
 public:
  virtual ~Immuneselection() = default;
  /// Whether the player has the cell selected.
  virtual bool selectedcell() const = 0;
  /// Selects (true) or deselects the cell; `condition` labels the change.
  virtual void setSelectValue(bool value, const std::string& condition) = 0;
  /// The lymph node that raised the cell.
  virtual void setFactory(vt::GameObject* lymph) = 0;
  /// The cell's tentacle is about to kill `pathogen`.
  virtual void killingPathogen(vt::GameObject* pathogen) = 0;
  /// "" for an ordinary cell; "tu-ma" / "tu-de" for the tutorial's first macrophage / dendritic
  /// cell.
  virtual const std::string& getTutorialcellType() const = 0;
};
