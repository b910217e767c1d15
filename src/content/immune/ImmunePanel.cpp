#include "content/immune/ImmunePanel.h"

#include "control/Immunepanelcontroller.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Widgets.h"

namespace {
// Canvas units: the window sits on the bottom edge, as wide as the screen allows.
constexpr float kWidth = 720.0f;
constexpr float kHeight = 650.0f;
// Room above the list for the close button.
constexpr float kHeader = 84.0f;
constexpr float kMargin = 14.0f;
}  // namespace

vt::GameObject& ImmunePanel::build(vt::GameObject& canvas) {
  // "Panel" only holds the game's windows; it takes no presses of its own.
  vt::GameObject& holder = vt::Widgets::element(canvas, "Panel");
  vt::Widgets::rect(holder).stretch();

  vt::GameObject& panel = vt::Widgets::panel(holder, "immunecellpanel");
  vt::Widgets::rect(panel).place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, kMargin}, {kWidth, kHeight});
  Immunepanelcontroller& controller = panel.addComponent<Immunepanelcontroller>();

  vt::ScrollList& list = vt::Widgets::scrollList(panel, "immunecellscrollview");
  vt::Widgets::rect(list.gameObject()).stretch(kMargin, kMargin, kMargin, kHeader);
  vt::GameObject& viewport = vt::Widgets::element(list.gameObject(), "Viewport");
  vt::Widgets::rect(viewport).stretch();
  list.content->setParent(&viewport, false);

  // The controller places the close button at (1.2698, -146) from its holder's centre (higher
  // while the tutorial's dialog is shown); the holder puts that spot in the top-right corner.
  vt::GameObject& closeholder = vt::Widgets::element(panel, "closeholder");
  vt::Widgets::rect(closeholder)
      .place({1.0f, 1.0f}, {0.5f, 0.5f}, {-58.0f, 146.0f - 42.0f}, {0.0f, 0.0f});
  vt::Button& close =
      vt::Widgets::button(closeholder, "close", "\u00D7", vt::Color::hex(0x9C2742), 52.0f);
  vt::Widgets::rect(close.gameObject())
      .place({0.5f, 0.5f}, {0.5f, 0.5f}, {1.2698f, -146.0f}, {84.0f, 72.0f});
  controller.closeimg = &close.gameObject();
  panel.setActive(false);
  return panel;
}
