/*
 * Builds the skirmish setup scene, where a pathogen class and a difficulty are chosen. The
 * battle's pictures, the audio and the parameter bag come first, then the frame with its header,
 * class area, difficulty panel and start button. One Skirmishcontroller on the canvas receives the
 * clicks and slider changes, along with pointers to the title, the level text and the class area.
 * A video offer is added last.
 */
#include "content/menus/SkirmishScreen.h"

#include "content/battle/BattleSprites.h"
#include "content/menus/MenuBackKey.h"
#include "content/menus/MenuLook.h"
#include "content/menus/MenuSprites.h"
#include "content/menus/MenuTemplates.h"
#include "content/menus/OfferPanel.h"
#include "core/BagController.h"
#include "core/Language.h"
#include "frontend/Skirmishcontroller.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"

namespace SkirmishScreen {
namespace {
namespace W = vt::Widgets;
using vt::Color;
using vt::GameObject;

void build() {
  vt::Engine& engine = vt::Engine::current();
  BattleSprites::ensurePainted(engine);
  MenuLook::buildAudio();
  // Created before the Skirmishcontroller is added below, so the bag already exists when that
  // controller comes to life.
  engine.createObject("CloudBag").addComponent<BagController>();
  MenuLook::buildBackdrop(37, 34);
  GameObject& frame = MenuLook::buildScreen();
  GameObject& canvas = *frame.parent();
  Skirmishcontroller& setup = canvas.addComponent<Skirmishcontroller>();
  vt::Ref<Skirmishcontroller> handler = &setup;

  vt::Button* back = nullptr;
  setup.title = &MenuLook::buildHeader(frame, back);
  back->onClick.connect(setup, [handler] {
    if (handler) handler->handleBackClick();
  });
  canvas.addComponent<MenuBackKey>().back = [handler] {
    if (handler) handler->handleBackClick();
  };

  // The class panels sit 115 units apart from 149 below the top of their panel.
  GameObject& types = W::element(frame, "types");
  // Runs from 186 to 616, ending 24 above the difficulty panel. Class panels are 104 high, so a
  // step of 115 leaves 11 between them.
  W::rect(types).stretchTop(186.0f, 430.0f, 40.0f, 40.0f);
  setup.subpanel = &types;
  setup.breedprefab = engine.resources().findTemplate(MenuTemplates::kBreed);

  GameObject& difficulty = W::panel(frame, "difficulty", MenuLook::kPanel);
  W::rect(difficulty).stretchTop(640.0f, 230.0f, 55.0f, 55.0f);
  vt::Text& level = W::text(difficulty, "level", "", 48.0f, MenuLook::kText);
  W::rect(level.gameObject()).stretchTop(26.0f, 70.0f, 30.0f, 30.0f);
  setup.hardtext = &level;
  vt::Slider& slider = W::slider(difficulty, "slider", Color::hex(0xE0607A));
  W::rect(slider.gameObject()).stretchTop(128.0f, 44.0f, 70.0f, 70.0f);
  slider.onValueChanged.connect(setup, [handler](float value) {
    if (handler) handler->handleSlideChange(value);
  });
  // Small marks of how many germs each end brings.
  vt::Image& few =
      MenuLook::icon(difficulty, "easy", MenuSprites::kVirus, 36.0f, MenuLook::kSoftText);
  // Both marks are level with the slider: its middle is 128 + 22 = 150 below the top of a panel
  // 230 high, which is 80 above the bottom.
  W::rect(few.gameObject()).place({0.0f, 0.0f}, {0.5f, 0.5f}, {38.0f, 80.0f}, {30.0f, 30.0f});
  vt::Image& many =
      MenuLook::icon(difficulty, "hard", MenuSprites::kVirus, 52.0f, Color::hex(0xFF8A9C));
  W::rect(many.gameObject()).place({1.0f, 0.0f}, {0.5f, 0.5f}, {-36.0f, 80.0f}, {50.0f, 50.0f});

  vt::Text* label = nullptr;
  vt::Button& start =
      MenuLook::menuButton(frame, "start", MenuSprites::kPlay, MenuLook::kPrimary, label);
  W::rect(start.gameObject()).place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 80.0f}, {480.0f, 120.0f});
  label->text = Language::getTextTranslate("menu1");
  start.onClick.connect(setup, [handler] {
    if (handler) handler->handleClickOfGotoNext();
  });
  // Goes on the canvas and not in the frame, after everything else, so that the offer's dimming
  // can cover the whole screen.
  OfferPanel::addMenuOffer(canvas, "menu_skirmish");
}

}  // namespace

void registerWith(vt::Engine& engine) {
  engine.scenes().registerScene(kName, [](vt::Scene&) { build(); });
}

}  // namespace SkirmishScreen
