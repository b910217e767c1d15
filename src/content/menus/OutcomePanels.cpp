#include "content/menus/OutcomePanels.h"

#include "content/menus/DefeatCountdown.h"
#include "content/menus/MenuLook.h"
#include "content/menus/MenuSprites.h"
#include "content/menus/OutcomeFront.h"
#include "content/summary/SummaryPanel.h"
#include "core/AudioEngineController.h"
#include "core/Language.h"
#include "frontend/Diepanlcontroller.h"
#include "frontend/VictoryEvents.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"

namespace OutcomePanels {
namespace {
namespace W = vt::Widgets;
using vt::Color;
using vt::GameObject;

constexpr float kDefeatCardHeight = 660.0f;

// The button that opens the battle summary over the panel.
vt::Button& summaryButton(GameObject& parent) {
  vt::Button& button = W::button(parent, "summary", Language::getTextTranslate("summary"),
                                 MenuLook::kSecondary, 36.0f);
  // No controller is involved: the lambda captures nothing and looks up the engine at the moment
  // of the click.
  button.onClick.connect(button, [] {
    AudioEngineController::play("uisource");
    SummaryPanel::open(vt::Engine::current());
  });
  return button;
}

// Fills the victory panel: a gold star over a soft glow, the victory line, and at the bottom of
// the card the summary and the way back. The panel comes in front of the HUD, which closes its
// windows and goes behind a veil.
void buildVictoryButton(GameObject& root) {
  W::rect(root).stretch();
  VictoryEvents& events = root.addComponent<VictoryEvents>();
  root.addComponent<OutcomeFront>().veil = true;
  GameObject& glow = W::element(root, "glow");
  glow.addComponent<vt::Image>("ui/glow").color = Color::hex(0xFFD27A, 0.45f);
  glow.getComponent<vt::Image>()->raycastTarget = false;
  W::rect(glow).place({0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, -82.0f}, {250.0f, 250.0f});
  vt::Image& star = MenuLook::icon(root, "star", MenuSprites::kStar, 130.0f, Color::hex(0xFFD27A));
  W::rect(star.gameObject()).place({0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, -82.0f}, {130.0f, 130.0f});
  // Between the star and the buttons at the bottom.
  vt::Text& title =
      W::text(root, "title", Language::getTextTranslate("victory"), 44.0f, Color::hex(0xFFE7A8));
  W::rect(title.gameObject()).place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -152.0f}, {540.0f, 110.0f});
  vt::Text* label = nullptr;
  vt::Button& button =
      MenuLook::menuButton(root, "button", MenuSprites::kBack, MenuLook::kPrimary, label);
  W::rect(button.gameObject()).place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 30.0f}, {360.0f, 100.0f});
  label->text = Language::getTextTranslate("setting_back");
  W::rect(summaryButton(root).gameObject())
      .place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 146.0f}, {360.0f, 90.0f});
  vt::Ref<VictoryEvents> handler = &events;
  button.onClick.connect(events, [handler] {
    if (handler) handler->handleClickOfVictory();
  });
}

// A dark veil over the whole battle that takes every touch, with a failing heart, a bar that
// fills while touches are ignored and the "back" line.
void buildDefeatPanel(GameObject& root) {
  W::rect(root).stretch();
  root.addComponent<vt::Image>().color = Color::hex(0x0A0206, 0.72f);
  vt::Button& button = root.addComponent<vt::Button>();
  button.pressedScale = 1.0f;
  button.pressedHighlight = 0.0f;
  Diepanlcontroller& controller = root.addComponent<Diepanlcontroller>();
  vt::Ref<Diepanlcontroller> handler = &controller;
  button.onClick.connect(controller, [handler] {
    if (handler) handler->handleClickOfDiepanel();
  });

  // The card: the failing heart, the outcome, the organ that failed, the bar, the "back" line
  // and the summary, all inside it.
  GameObject& card = W::panel(root, "card", Color::hex(0x1E0A14, 0.92f));
  W::rect(card).sizeDelta = {600.0f, kDefeatCardHeight};
  card.getComponent<vt::Image>()->raycastTarget = false;
  vt::Image& heart =
      MenuLook::icon(card, "heart", MenuSprites::kHeart, 140.0f, Color::hex(0x8E8488));
  W::rect(heart.gameObject()).place({0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, -100.0f}, {140.0f, 140.0f});
  vt::Text& title =
      W::text(card, "title", Language::getTextTranslate("defeat"), 46.0f, MenuLook::kText);
  W::rect(title.gameObject()).place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -186.0f}, {540.0f, 130.0f});
  // Filled in by the battle with the organ that failed.
  vt::Text& cause = W::text(card, "cause", "", 32.0f, Color::hex(0xFFB8C8));
  W::rect(cause.gameObject()).place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -322.0f}, {540.0f, 64.0f});
  GameObject& track = W::element(card, "bar");
  track.addComponent<vt::Image>("ui/pill").color = Color::hex(0x000000, 0.5f);
  W::rect(track).place({0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, 222.0f}, {360.0f, 18.0f});
  GameObject& fill = W::element(track, "fill");
  vt::Image& fillImage = fill.addComponent<vt::Image>();
  fillImage.color = Color::hex(0xE0607A);
  fillImage.fillAmount = 0.0f;
  W::rect(fill).stretch();
  vt::Text& hint =
      W::text(card, "hint", Language::getTextTranslate("setting_back"), 46.0f, MenuLook::kText);
  W::rect(hint.gameObject()).place({0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, 165.0f}, {440.0f, 70.0f});
  // Takes its own presses before the veil's.
  W::rect(summaryButton(card).gameObject())
      .place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 24.0f}, {360.0f, 90.0f});
  root.addComponent<OutcomeFront>();
  DefeatCountdown& countdown = root.addComponent<DefeatCountdown>();
  countdown.panel = &controller;
  countdown.fill = &fillImage;
  countdown.hint = &hint;
}

}  // namespace

void registerWith(vt::Engine& engine) {
  engine.resources().addTemplate(kVictoryButton, {kVictoryButton, buildVictoryButton});
  engine.resources().addTemplate(kDefeatPanel, {kDefeatPanel, buildDefeatPanel});
}

}  // namespace OutcomePanels
