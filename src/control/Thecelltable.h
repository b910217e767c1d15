#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Immunecamp.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// The battle's book of immune cells on "thecell", the parent of every immune cell: the living
/// cells and the alive count of each kind, and the selection operation of the map gestures.
/// The money, protein, income cycle and the panel's display of the counts arrive with the
/// immune cell panel and economy.
class Thecelltable : public Immunecamp {
 public:
  /// The living immune cells, in order of arrival.
  std::vector<vt::Ref<vt::GameObject>> aliveimcelllist;
  /// Alive count per panel name, all 0 at start.
  std::map<std::string, int> cellcountsdic{
      {"Macrophages", 0}, {"Naturalkiller", 0}, {"Dendritic", 0}, {"Bcell", 0}, {"Tcell", 0}};
  /// Panel name → behaviour type, and the reverse.
  const std::map<std::string, std::string> typeconvert{{"Macrophages", "macrophage"},
                                                       {"Naturalkiller", "naturalkiller"},
                                                       {"Dendritic", "dendritic"},
                                                       {"Bcell", "bcellpty"},
                                                       {"Tcell", "tcellpty"}};
  const std::map<std::string, std::string> specific2cgnrtr{{"macrophage", "Macrophages"},
                                                           {"naturalkiller", "Naturalkiller"},
                                                           {"dendritic", "Dendritic"},
                                                           {"bcellpty", "Bcell"},
                                                           {"tcellpty", "Tcell"}};

  /// A new immune cell registers itself when it starts: listed, and its kind counted up.
  void AddMoreimmuneCell(vt::GameObject* gobj);
  /// An immune cell is gone: its first entry leaves the list, its kind is counted down (even
  /// when it was not listed) and its object is destroyed.
  void removeTheCell(vt::GameObject* gobj) override;
  /// Moves the alive count of behaviour type `type` up ("+") or down (anything else).
  void updatePanelAliveCounts(const std::string& type, const std::string& option);

  /// The battle UI root (it carries the tutorial guide in the tutorial); "Canvas" when unset.
  vt::Ref<vt::GameObject> canvas;
  /// Makes `childlist` the selection: every living cell is deselected (avoidance priority 0.5),
  /// then each existing cell of the list is selected (priority 0.9) and the map's selection
  /// becomes this list. Destroyed cells in the list are skipped.
  void HandleImmuneCellSelect(std::vector<vt::Ref<vt::GameObject>> childlist);
  /// A selection holds a second B cell: at tutorial step 20 the tutorial moves on.
  void handleTu2BcellInList();
};
