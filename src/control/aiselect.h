#pragma once

#include <string>
#include <vector>

#include "control/TutorialSteps.h"
#include "immune/Immuneselection.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec.h"

class Toucher;
class TutorialController;

/// Selection of one immune cell (on every immune cell): its selected flag and radar ring, a
/// tap on it, and its move order, with the tutorial's rules for its two special cells.
class aiselect : public vt::Component, public Immuneselection {
 public:
  /// The map point the tutorial's first dendritic cell must be sent to.
  static constexpr vt::Vec2 tutorialdendritictarget = TutorialSteps::kCatchPoint;

  /// The cell is selected.
  bool selected = false;
  /// A tap on this cell is being handled.
  bool movemapmark = false;
  /// The last tap point handled for this cell (world).
  vt::Vec2 clickpoints;
  /// The lymph node that raised the cell.
  vt::Ref<vt::GameObject> factory;
  /// The long-press circle, fetched from the registry on first use.
  vt::Ref<Toucher> scripttcher;
  /// Set only on the tutorial's first macrophage.
  vt::Ref<TutorialController> tuctrller;
  /// "" ordinary; "tu-ma" the tutorial's first macrophage; "tu-de" its first dendritic cell.
  std::string tutorialcelltype;
  /// Tutorial mode of the first macrophage: "", "findfirstanti" or "antigenkilled".
  std::string currentmode;
  /// The tutorial's first pathogen.
  vt::Ref<vt::GameObject> firstanti;

  /// Sets or clears `selected`. `condition`: "1" deselected by a new selection, "2" being
  /// selected (plays "uniclicked"), "3" a dendritic cell sent home by the lymph node.
  void setSelectValue(bool value, const std::string& condition) override;
  bool selectedcell() const override { return selected; }
  void setFactory(vt::GameObject* lymph) override { factory = lymph; }
  /// The tutorial's first macrophage killing its first pathogen: mode "antigenkilled".
  void killingPathogen(vt::GameObject* pathogen) override;
  /// Shows the sprite of each direct child whose name contains "Radar" exactly while selected.
  void isShowRadar();
  /// A tap on this cell: it becomes the selection alone and the target dot shows.
  void handleClickOfMovemaoselect();
  /// Hands `selectionarr` to the selection operation of the parent's `Thecelltable`.
  void toldParentSelectMessage(const std::vector<vt::Ref<vt::GameObject>>& selectionarr);
  /// The same as toldParentSelectMessage; `select` is not read.
  void handleSelection(bool select, const std::vector<vt::Ref<vt::GameObject>>& selectionarr);
  /// The move order of this cell to map point (x, y); refused when unselected or by the
  /// tutorial's rules.
  void handleToSpecificPosition(float x, float y);

  /// Takes the tutorial guide on `canvas`.
  void setTuctrller(vt::GameObject* canvas);
  const std::string& getTutorialcellType() const override { return tutorialcelltype; }
  void setTutorialcellType(std::string type) { tutorialcelltype = std::move(type); }
  const std::string& getCurrentMode() const { return currentmode; }
  /// Sets the mode and its pathogen; "antigenkilled" reports to the tutorial.
  void setCurrentmode(std::string value, vt::GameObject* obj);
  /// Instance id of `firstanti`, 0 when there is none.
  int getFirstAntiId() const;

 private:
  Toucher* circle();
  int tutorialStep() const;
  bool refusedByTutorial(float x, float y) const;
};
