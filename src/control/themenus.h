#pragma once

#include <string>
#include <vector>

#include "immune/Immunepanelhost.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// The battle HUD on the UI root "Canvas". This part holds the immune cell panel: its entries
/// (the first three on the first alive count, B and T once markers are learnt), the plus and
/// minus buttons of the entries, the radar reset of B and T cells, and closing the panel.
class themenus : public Immunepanelhost {
 public:
  /// Resource path of the panel entry template.
  static constexpr const char* entrytemplate = "Macrophages";
  /// Scene path of the entries' parent.
  static constexpr const char* contentpath =
      "Canvas/Panel/immunecellpanel/immunecellscrollview/Viewport/Content";

  /// The immune cell panel (carries `Immunepanelcontroller`).
  vt::Ref<vt::GameObject> ipanel;
  /// The immune cell book on "thecell".
  vt::Ref<vt::GameObject> thecell;
  /// The panel's entries, in kind-index order.
  std::vector<vt::Ref<vt::GameObject>> immunefactorylist;
  /// The first three entries are made.
  bool initcomplete = false;

  /// Listens to clicks on the UI root.
  void start() override;

  /// A click on an element of the HUD: to the immune panel unless the medicine panel is open.
  void handleClick(vt::GameObject& clicked);
  /// A click on an immune panel entry's "addmore" or "less" button.
  void cellConditionHandler(vt::GameObject& click);
  /// Makes the first three entries, once.
  void renderListByinit();
  void dynamiclyInjectList(const std::string& mhc) override;
  /// Shrinks the radar of every living B and T cell (regrown by `setRadius371`).
  void validationOfRadartc();
  /// Regrows the radars of living B and T cells to (3.7, 3.7, 1).
  void setRadius371();
  /// The panel's close button: closes it and gives the map back 0.2 s later.
  void closeGeneratePanel();
  /// Lets cells move again after a panel closed (a delayed call of that name).
  void hidePanel();

  const std::vector<vt::Ref<vt::GameObject>>& panelentries() const override {
    return immunefactorylist;
  }
  bool immunepanelShown() const override;
  void setImmunepanelVisibility(bool value, vt::GameObject* lymph) override;
  void closeImmunepanel() override { closeGeneratePanel(); }

 private:
  vt::GameObject* addEntry(const std::string& name, const std::string& mhc);
  void setRadarScale(float scale);
};
