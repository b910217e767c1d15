#include "content/menus/OutcomeFront.h"

#include "control/themenus.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

namespace {
// Puts `object` last among its siblings, so it is drawn over them and takes presses first.
void toFront(vt::GameObject& object) {
  vt::GameObject* parent = object.parent();
  if (!parent) return;
  object.setParent(nullptr, false);
  object.setParent(parent, false);
}
}  // namespace

void OutcomeFront::update() {
  if (done_) return;
  done_ = true;
  vt::GameObject* at = &gameObject();
  while (at->parent() && at->parent()->parent()) at = at->parent();
  vt::GameObject& shown = *at;
  vt::GameObject* hud = shown.parent();
  if (!hud) return;
  if (themenus* menus = hud->getComponent<themenus>()) menus->closeWindows();
  if (veil && !hud->findChild(kVeil)) {
    vt::GameObject& cover = vt::Widgets::element(*hud, kVeil);
    vt::Widgets::rect(cover).stretch();
    vt::Image& dark = cover.addComponent<vt::Image>();
    dark.color = vt::Color::hex(0x0A0206, 0.6f);
    dark.raycastTarget = true;
  }
  toFront(shown);
}
