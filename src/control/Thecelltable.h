#pragma once

#include <map>
#include <string>
#include <vector>

#include "immune/Immunecellbook.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace vt {
class Text;
}

/// The battle's book of immune cells on "thecell", the parent of every immune cell: the living
/// cells and the alive count of each kind (shown on the immune cell panel's entries), the
/// speed rate of all living cells, and the two resources, money and protein.
class Thecelltable : public Immunecellbook {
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
  /// Money and protein; their starting values are authored per battle scene.
  float money = 0.0f;
  float protein = 0.0f;
  /// The HUD displays of money and protein; may be none.
  vt::Ref<vt::Text> moneytext;
  vt::Ref<vt::Text> proteintext;
  /// The battle UI root (carries the HUD).
  vt::Ref<vt::GameObject> canvas;
  /// The lymph node that receives returning dendritic cells.
  vt::Ref<vt::GameObject> lymph;
  /// The panel entries as last taken from the HUD.
  std::vector<vt::Ref<vt::GameObject>> panellist;

  /// Cells raised per panel name, and cells lost (removed) per panel name, for the report.
  std::map<std::string, int> raisedcounts;
  std::map<std::string, int> lostcounts;

  /// A new immune cell registers itself when it starts: listed, and its kind counted up.
  void AddMoreimmuneCell(vt::GameObject* gobj) override;
  /// An immune cell is gone: its first entry leaves the list, its kind is counted down (even
  /// when it was not listed) and its object is destroyed.
  void removeTheCell(vt::GameObject* gobj) override;
  const std::vector<vt::Ref<vt::GameObject>>& livingcells() const override {
    return aliveimcelllist;
  }
  vt::GameObject* lymphnode() const override { return lymph.get(); }
  /// Moves the alive count of behaviour type `type` up ("+") or down (anything else) and shows
  /// it on the kind's panel entry (making the first entries on the first call).
  void updatePanelAliveCounts(const std::string& type, const std::string& option);
  /// Sets every living cell's speed rate to `rate` (and its path speed with it).
  void changeImmuneCellSpeed(float rate);
  /// Writes money or protein into its HUD text, one decimal place with digit grouping.
  void renderMoney();
  void renderProtein();
  /// `value` with one decimal place and digit grouping ("1,234.5").
  static std::string grouped(float value);
};
