#include "content/immune/ImmunePanel.h"

#include "control/Immunepanelcontroller.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Widgets.h"

namespace {
// Canvas units: the window sits in the bottom-left corner, leaving the medicine box in the
// bottom-right corner free to press.
constexpr float kWidth = 580.0f;
constexpr float kHeight = 650.0f;
// Room above the list for the close button.
constexpr float kHeader = 84.0f;
constexpr float kMargin = 14.0f;
}  // namespace

vt::GameObject& ImmunePanel::build(vt::GameObject& canvas) {
  // "Panel" only holds the game's windows; it takes no presses of its own. Another part of the
  // HUD may have made it, and a stand-in immune cell panel in it, which this one replaces.
  vt::GameObject* found = canvas.findChild("Panel");
  if (!found) {
    found = &vt::Widgets::element(canvas, "Panel");
    vt::Widgets::rect(*found).stretch();
  }
  vt::GameObject& holder = *found;
  if (vt::GameObject* standin = holder.findChild("immunecellpanel")) {
    vt::Engine::current().destroy(standin);
  }

  vt::GameObject& panel = vt::Widgets::panel(holder, "immunecellpanel");
  vt::Widgets::rect(panel).place({0.0f, 0.0f}, {0.0f, 0.0f}, {kMargin, kMargin}, {kWidth, kHeight});
  Immunepanelcontroller& controller = panel.addComponent<Immunepanelcontroller>();

  vt::ScrollList& list = vt::Widgets::scrollList(panel, "immunecellscrollview");
  vt::Widgets::rect(list.gameObject()).stretch(kMargin, kMargin, kMargin, kHeader);
  vt::GameObject& viewport = vt::Widgets::element(list.gameObject(), "Viewport");
  vt::Widgets::rect(viewport).stretch();
  list.content->setParent(&viewport, false);

  // The controller places the close button at (1.2698, -146) from the panel's top-right
  // corner (higher while the tutorial's dialog is shown); the pivot makes that spot put the
  // button just inside the corner.
  vt::Button& close =
      vt::Widgets::button(panel, "close", "\u00D7", vt::Color::hex(0x9C2742), 52.0f);
  vt::Widgets::rect(close.gameObject())
      .place({1.0f, 1.0f}, {1.1104f, -0.9167f}, {1.2698f, -146.0f}, {84.0f, 72.0f});
  controller.closeimg = &close.gameObject();
  panel.setActive(false);
  return panel;
}
