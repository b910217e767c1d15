/*
 * Builds the main menu scene: backdrop, screen frame, title block and a column of buttons, with a
 * FaceController on the canvas taking the clicks. The order of the entries table ties the two
 * together: entry i stores its label in menus[i], and its click calls eventsHandler(i). Reordering
 * the table therefore changes what each button does.
 */
#include "content/menus/FaceScreen.h"

#include <array>

#include "content/menus/MenuLook.h"
#include "content/menus/MenuSprites.h"
#include "frontend/FaceController.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"

namespace FaceScreen {
namespace {
namespace W = vt::Widgets;
using vt::Color;
using vt::GameObject;

// One menu button. It carries no label text: menuButton leaves the label empty and the controller
// receives it through menus.
struct Entry {
  const char* name;
  const char* icon;
  Color color;
};

void buildTitle(GameObject& frame) {
  GameObject& block = W::element(frame, "titleblock");
  W::rect(block).place({0.5f, 0.73f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {720.0f, 360.0f});
  GameObject& glow = W::element(block, "glow");
  glow.addComponent<vt::Image>("ui/glow").color = Color::hex(0xD23A5C, 0.42f);
  // The glow is larger than the title block (820 by 520 against 720 by 360), so it is kept from
  // catching touches meant for other elements.
  glow.getComponent<vt::Image>()->raycastTarget = false;
  W::rect(glow).sizeDelta = {820.0f, 520.0f};
  vt::Text& shadow = W::text(block, "shadow", "Vantorra", 150.0f, Color::hex(0x14040A, 0.6f));
  W::rect(shadow.gameObject()).place({0.5f, 0.5f}, {0.5f, 0.5f}, {4.0f, 12.0f}, {700.0f, 190.0f});
  // Created after the shadow so that it lies on top; the shadow shows 4 units to the right and 8
  // below.
  vt::Text& title = W::text(block, "title", "Vantorra", 150.0f, Color::hex(0xFFEFF3));
  W::rect(title.gameObject()).place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 20.0f}, {700.0f, 190.0f});
  // A thin rule with a blood cell at its heart under the name.
  GameObject& rule = W::element(block, "rule");
  rule.addComponent<vt::Image>("ui/pill").color = Color::hex(0xF08AA0, 0.6f);
  W::rect(rule).place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -92.0f}, {420.0f, 6.0f});
  vt::Image& cell = MenuLook::icon(block, "cell", MenuSprites::kBloodCell, 54.0f, Color::white());
  W::rect(cell.gameObject()).anchoredPosition = {0.0f, -92.0f};
}

void build() {
  MenuLook::buildAudio();
  MenuLook::buildBackdrop(11);
  GameObject& frame = MenuLook::buildScreen();
  GameObject& canvas = *frame.parent();
  FaceController& face = canvas.addComponent<FaceController>();
  buildTitle(frame);

  const std::array<Entry, 4> entries{{
      {"campaign", MenuSprites::kFlag, MenuLook::kPrimary},
      {"skirmish", MenuSprites::kVirus, MenuLook::kSecondary},
      {"setting", MenuSprites::kGear, MenuLook::kSecondary},
      {"quit", MenuSprites::kPower, MenuLook::kQuiet},
  }};
  GameObject& menu = W::element(frame, "menu");
  W::rect(menu).place({0.5f, 0.36f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {500.0f, 540.0f});
  vt::Ref<FaceController> handler = &face;
  for (size_t i = 0; i < entries.size(); ++i) {
    vt::Text* label = nullptr;
    vt::Button& button =
        MenuLook::menuButton(menu, entries[i].name, entries[i].icon, entries[i].color, label);
    // Hung from the top of the menu box in steps of 136, which leaves 24 between buttons of height
    // 112. The fourth spans 408 to 520 of the 540 available; a fifth would need a taller box.
    W::rect(button.gameObject())
        .place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -136.0f * static_cast<float>(i)},
               {480.0f, 112.0f});
    face.menus[i] = label;
    // Captured by value, because the loop variable no longer exists when a click arrives.
    int index = static_cast<int>(i);
    button.onClick.connect(face, [handler, index] {
      if (handler) handler->eventsHandler(index);
    });
  }
}

}  // namespace

void registerWith(vt::Engine& engine) {
  engine.scenes().registerScene(kName, [](vt::Scene&) { build(); });
}

}  // namespace FaceScreen
