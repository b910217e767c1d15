#pragma once

#include <functional>
#include <string>
#include <vector>

#include "control/Gesturewidgets.h"
#include "immune/Immunepanelhost.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace vt {
struct Template;
}
class Medirow;

/// The battle HUD on "Canvas": builds the medicine panel's rows, routes every click on the HUD
/// to the medicine panel or the immune cell panel (whichever window is open), runs the rows'
/// plus, minus and mark buttons and the use button, closes both panels and gives the map its
/// gestures back 0.2 s later, and puts up the death panel once. The widgets of the map
/// gestures (multi-select button, zoom slider, camera follow) are in Gesturewidgets. For the
/// immune cell panel it makes the entries (the first three on the first alive count or when
/// the panel first opens, B and T once markers are learnt), runs their plus and minus buttons
/// and resets the B and T radars when a marker arrives.
class themenus : public Gesturewidgets, public Immunepanelhost {
 public:
  /// The immune cell panel (carries `Immunepanelcontroller`) and the medicine panel.
  vt::Ref<vt::GameObject> ipanel;
  vt::Ref<vt::GameObject> mpanel;
  /// The object carrying `Thecelltable`.
  vt::Ref<vt::GameObject> thecell;
  /// The medicine panel's rows, in price-table order; the immune cell panel's entries.
  std::vector<vt::Ref<vt::GameObject>> medifactorylist;
  std::vector<vt::Ref<vt::GameObject>> immunefactorylist;
  /// The immune cell panel's first entries are made.
  bool initcomplete = false;
  /// The death panel has been put up, with this cause.
  bool hasdiepanels = false;
  std::string dietype;
  /// Game time (s) at which the death panel went up; 0 before.
  double dietime = 0.0;
  /// The reward-video offer panel (hidden when a panel closes).
  vt::Ref<vt::GameObject> adscomp;
  /// The medical assistance box the stomach shows when it starts to fail; the battle scenes
  /// place none (the items have no effect in play), so it stays none.
  vt::Ref<vt::GameObject> medicalbox;
  /// The death panel once it is up.
  vt::Ref<vt::GameObject> diepanelobj;

  /// A click inside the immune cell panel while the medicine window is not open (the immune
  /// cell panel's buy and cancel buttons); unset: `cellConditionHandler`.
  std::function<void(vt::GameObject&)> cellclickhandler;
  /// A medicine purchase lacked money: offers the money video with award type "money" unless
  /// the day's offers are used up; unset: nothing is offered.
  std::function<void(const std::string&)> onshortofmoney;

  /// In this order: the use button's label, the medicine rows, the gesture widgets, the
  /// camera's gestures, then clicks on the UI root are listened to.
  void start() override;

  /// The medicine panel's button label: the translation of "use".
  void makeUseTranslation();
  /// One row per medicine of the price table (no "CT" outside a skirmish), then hides the
  /// medicine panel.
  void InitMediPanel();
  /// Routes a HUD click: to the medicine rows while the medicine window is open, else to the
  /// immune cell panel.
  void handleClick(vt::GameObject& clicked);
  /// The plus ("addmore"), minus ("less") and mark ("select") buttons of a medicine row.
  void medicineConditionHandler(vt::GameObject& currentclick);
  /// `currentclick` if it is named `medicinename`, else its parent (may be null).
  static vt::GameObject* currentClick(vt::GameObject& currentclick,
                                      const std::string& medicinename);
  /// Hands every marked dose to the use stack, then starts the stack.
  void handleUseButtonClick();
  /// The close buttons of the immune cell panel and of the medicine panel.
  void closeGeneratePanel();
  void closeMpanel();
  /// Closes whichever of the immune cell panel, the medicine panel and the offer panel is
  /// open, at once and without a sound (a battle has ended over them).
  void closeWindows();
  /// 0.2 s after a panel closed: gestures back on (not in the tutorial up to step 8), move
  /// orders unlocked, offer panel hidden.
  void hidePanel();
  /// Switches the map's gestures on or off.
  void setMapGestures(bool on);
  /// Puts up `diepanel` under the HUD on the first call of a battle only.
  void geneDiepanel(const vt::Template* diepanel, const std::string& dyingtype);
  /// The name of the active scene.
  static std::string getSceneName();

  /// The row of medicine `id`, or null.
  Medirow* rowOf(const std::string& id) const;

  /// Resource path of the immune panel entry template, and the scene path of its entries.
  static constexpr const char* entrytemplate = "Macrophages";
  static constexpr const char* contentpath =
      "Canvas/Panel/immunecellpanel/immunecellscrollview/Viewport/Content";
  /// A click on an immune panel entry's "addmore" or "less" button.
  void cellConditionHandler(vt::GameObject& click);
  /// Makes the first three entries, once.
  void renderListByinit();
  void dynamiclyInjectList(const std::string& mhc) override;
  /// Shrinks the radar of every living B and T cell (regrown by `setRadius371`).
  void validationOfRadartc();
  /// Regrows the radars of living B and T cells to (3.7, 3.7, 1).
  void setRadius371();
  const std::vector<vt::Ref<vt::GameObject>>& panelentries() const override {
    return immunefactorylist;
  }
  bool immunepanelShown() const override;
  void setImmunepanelVisibility(bool value, vt::GameObject* lymph) override;
  void closeImmunepanel() override { closeGeneratePanel(); }
  int tutorialstep() const override;

 private:
  static void play(const char* sound);
  vt::GameObject* addEntry(const std::string& name, const std::string& mhc);
  void setRadarScale(float scale);
  // The window is marked "close" and `hidePanel` follows in 0.2 s.
  void afterClosing();
};
