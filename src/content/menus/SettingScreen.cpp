/*
 * Builds the settings scene: audio, backdrop, header, a volume panel, a language panel and the
 * list of languages. One SettingController on the canvas handles the back, slider and language
 * controls through callbacks connected along the way. At the end it receives pointers to the parts
 * it works on. The row labels, percentage and language name start empty and are left to it.
 */
#include "content/menus/SettingScreen.h"

#include "content/menus/MenuBackKey.h"
#include "content/menus/MenuLook.h"
#include "content/menus/MenuSprites.h"
#include "content/menus/MenuTemplates.h"
#include "core/Language.h"
#include "frontend/SettingController.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayout.h"
#include "platform/ui/Widgets.h"

namespace SettingScreen {
namespace {
namespace W = vt::Widgets;
using vt::Color;
using vt::GameObject;

vt::Text& rowLabel(GameObject& row, const std::string& name) {
  vt::Text& text = W::text(row, name, "", 42.0f, MenuLook::kSoftText);
  text.alignment = vt::Text::Align::Left;
  return text;
}

void build() {
  vt::Engine& engine = vt::Engine::current();
  MenuLook::buildAudio();
  MenuLook::buildBackdrop(53, 30);
  GameObject& frame = MenuLook::buildScreen();
  // The controller goes on the canvas, the parent of the frame that holds the visible parts.
  GameObject& canvas = *frame.parent();
  SettingController& settings = canvas.addComponent<SettingController>();
  vt::Ref<SettingController> handler = &settings;

  vt::Button* back = nullptr;
  settings.screentitle = &MenuLook::buildHeader(frame, back);
  back->onClick.connect(settings, [handler] {
    if (handler) handler->handleBackClick();
  });
  // The back key calls the same handler as the header's button, so both leave the screen alike.
  canvas.addComponent<MenuBackKey>().back = [handler] {
    if (handler) handler->handleBackClick();
  };

  GameObject& volume = W::panel(frame, "volume", MenuLook::kPanel);
  W::rect(volume).stretchTop(200.0f, 210.0f, 45.0f, 45.0f);
  vt::Text& volumeLabel = rowLabel(volume, "label");
  W::rect(volumeLabel.gameObject()).stretchTop(24.0f, 64.0f, 36.0f, 200.0f);
  vt::Text& percent = W::text(volume, "percent", "", 44.0f, MenuLook::kText);
  percent.alignment = vt::Text::Align::Right;
  // Label and percentage overlap in the same row; left and right alignment keep their texts at
  // opposite ends.
  W::rect(percent.gameObject()).stretchTop(24.0f, 64.0f, 400.0f, 36.0f);
  vt::Slider& slider = W::slider(volume, "slider", Color::hex(0x39B5AE));
  W::rect(slider.gameObject()).stretchTop(124.0f, 44.0f, 60.0f, 60.0f);
  slider.onValueChanged.connect(settings, [handler](float value) {
    if (handler) handler->handleSlideOfSlider(value);
  });

  GameObject& language = W::panel(frame, "language", MenuLook::kPanel);
  W::rect(language).stretchTop(440.0f, 130.0f, 45.0f, 45.0f);
  vt::Text& languageLabel = rowLabel(language, "label");
  W::rect(languageLabel.gameObject()).stretch(36.0f, 0.0f, 380.0f, 0.0f);
  vt::Button& current = W::button(language, "current", "", MenuLook::kSecondary, 40.0f);
  W::rect(current.gameObject()).place({1.0f, 0.5f}, {1.0f, 0.5f}, {-24.0f, 0.0f}, {340.0f, 92.0f});
  // Relies on W::button() naming its label child "Text"; the result is dereferenced directly.
  vt::Text* currentText = current.gameObject().findChild("Text")->getComponent<vt::Text>();
  // The 64 on the right keeps the text off the chevron, which covers 18 to 58.
  W::rect(currentText->gameObject()).stretch(20.0f, 6.0f, 64.0f, 6.0f);
  vt::Image& chevron =
      MenuLook::icon(current.gameObject(), "chevron", MenuSprites::kChevron, 40.0f);
  W::rect(chevron.gameObject()).place({1.0f, 0.5f}, {1.0f, 0.5f}, {-18.0f, 0.0f}, {40.0f, 40.0f});
  current.onClick.connect(settings, [handler] {
    if (handler) handler->handleClickOfLgvgText();
  });

  vt::ScrollList& list = W::scrollList(frame, "languages", Color::hex(0x12060C, 0.94f));
  // The top margin of 590 starts the list 20 below the language panel, which ends at 440 + 130 =
  // 570.
  W::rect(list.gameObject()).stretch(45.0f, 30.0f, 45.0f, 590.0f);
  vt::VerticalLayout* layout = list.content->getComponent<vt::VerticalLayout>();
  layout->spacing = 8.0f;

  // MenuTemplates::registerWith() has to run before this lookup. The callbacks above are already
  // connected, so anything fired earlier in build() would reach a controller that lacks these
  // pointers.
  settings.lgvgprefab = engine.resources().findTemplate(MenuTemplates::kLgvgitem);
  settings.scrollcontent = list.content.get();
  settings.scrollview = &list.gameObject();
  settings.lgvgtext = currentText;
  settings.titletext = &languageLabel;
  settings.volumntext = &volumeLabel;
  settings.slider = &slider;
  settings.presontagetext = &percent;
}

}  // namespace

void registerWith(vt::Engine& engine) {
  engine.scenes().registerScene(kName, [](vt::Scene&) { build(); });
}

}  // namespace SettingScreen
