#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "immune/Immunecellbook.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

/// The battle's book of immune cells on "thecell", the parent of every immune cell: the living
/// cells and the alive count of each kind, and the selection operation of the map gestures;
/// money and protein, which grow every 2 s with the worst organ's health, and the body
/// temperature that follows from that health; the speed rate of all living cells.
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

  /// A new immune cell registers itself when it starts: listed, and its kind counted up (a
  /// cell already listed is left as it is).
  void AddMoreimmuneCell(vt::GameObject* gobj) override;
  /// An immune cell is gone: its first entry leaves the list, its kind is counted down (even
  /// when it was not listed) and its object is destroyed.
  void removeTheCell(vt::GameObject* gobj) override;
  /// Moves the alive count of behaviour type `type` up ("+") or down (anything else) and shows
  /// it on the kind's panel entry (making the first entries on the first call); at tutorial
  /// step 19 the second B cell closes the panel 0.3 s later and moves the tutorial on.
  void updatePanelAliveCounts(const std::string& type, const std::string& option);
  const std::vector<vt::Ref<vt::GameObject>>& livingcells() const override {
    return aliveimcelllist;
  }
  vt::GameObject* lymphnode() const override { return lymph.get(); }
  /// `receiveMsg(false)` on the tutorial guide of `canvas`, when there is one.
  void tellTutorial() override;
  /// Sets every living cell's speed rate to `rate` (and its path speed with it).
  void changeImmuneCellSpeed(float rate);
  /// `themenus.closeGeneratePanel()`, as a delayed call.
  void closeImmunepanel();

  /// The lymph node that receives returning dendritic cells.
  vt::Ref<vt::GameObject> lymph;
  /// The panel entries as last taken from the HUD.
  std::vector<vt::Ref<vt::GameObject>> panellist;
  /// Cells registered and cells removed since the battle began, per panel name (the report).
  std::map<std::string, int> raisedcounts;
  std::map<std::string, int> lostcounts;

  /// The battle UI root (it carries the tutorial guide in the tutorial); "Canvas" when unset.
  vt::Ref<vt::GameObject> canvas;
  /// Makes `childlist` the selection: every living cell is deselected (avoidance priority 0.5),
  /// then each existing cell of the list is selected (priority 0.9) and the map's selection
  /// becomes this list. Destroyed cells in the list are skipped.
  void HandleImmuneCellSelect(std::vector<vt::Ref<vt::GameObject>> childlist);
  /// A selection holds a second B cell: at tutorial step 20 the tutorial moves on.
  void handleTu2BcellInList();

  // ---- Economy: money, protein, the income cycle and the temperature from health ----

  /// Money (spent on medicines) and protein (spent on immune cells); authored per scene.
  float money = 0.0f;
  float protein = 0.0f;
  /// The battle's books of both resources: income and rewards earned, purchases spent (a
  /// refund takes its purchase back), so that start + earned - spent is the amount held.
  double moneyearned = 0.0;
  double moneyspent = 0.0;
  double proteinearned = 0.0;
  double proteinspent = 0.0;
  /// Money and protein added per cycle, and their values at full health.
  float monneyincreasespeed = 5.0f;
  float MAXMONEYSPEED = 5.0f;
  float proteinincreasespeed = 1.1f;
  float MAXPROTEINSPEED = 1.1f;
  /// Seconds since the last cycle, and the cycle length.
  float cycletime = 0.0f;
  float percycletime = 2.0f;
  /// The HUD displays of money and protein (none: nothing shown).
  vt::Ref<vt::Text> moneytext;
  vt::Ref<vt::Text> proteintext;
  /// The object carrying the organ registry (none: found as "Channel").
  vt::Ref<vt::GameObject> channel;
  /// The temperature last worked out from health, in degrees Celsius.
  float tempreture = 36.5f;
  /// The worst organ health read at the last cycle (0..1).
  float worsthealth = 1.0f;
  /// Receives every temperature worked out from health (the body's vital signs, wired by the
  /// battle scene); unset: the value is only kept in `tempreture`.
  std::function<void(float)> ontempreture;

  /// Shows the given amounts on the HUD at start.
  void start() override;
  /// The income cycle: every `percycletime` seconds, rates from health, then income.
  void update() override;
  /// Write money / protein into their HUD text: one decimal place, digits grouped (1,234.5).
  void renderMoney();
  void renderProtein();
  /// Money −= price, shown. Protein −= gram, shown.
  void buyMedicineExpenditure(float price);
  void buyImmuneCell(float gram);
  /// One cycle's income of money / of protein, shown.
  void MoneyOptions();
  void ProteinOptions();
  /// Rates from the worst organ health h: each resource's full rate × h; then the temperature.
  void changeSpeed();
  /// The body temperature for worst organ health `health_degree`, handed to `ontempreture`.
  void changeTempreture(float health_degree);
  /// The temperature (°C) for worst organ health h: 42 up to 0.3, falling linearly through 39.5
  /// at 0.4 to 36.5 at 0.5, and 36.5 above.
  static float tempretureFor(float h);
  /// `value` with one decimal place and grouped thousands ("1,234.5", "-12.0").
  static std::string grouped(float value);
};
