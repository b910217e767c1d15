/*
 * Assembles the battle HUD's vital signs, notice line and pause menu on a given canvas and hands
 * the widgets to a Bodycontroller. It also links that controller with the cell table in both
 * directions: the table reports temperatures to it, and it passes speed changes back. Optional
 * objects are looked up and skipped or replaced when absent. The final wiring step comes last,
 * when the components and widgets are in place.
 */
#include "content/body/VitalsHud.h"

#include "body/Bodycontroller.h"
#include "body/Noticecontroller.h"
#include "content/body/BodyBuilder.h"
#include "content/body/BodySprites.h"
#include "content/body/DefeatPanel.h"
#include "content/body/Diepanelhost.h"
#include "control/Thecelltable.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"

namespace {

// Makes an icon with an empty text to its right and returns the text for the controller to fill.
// From x the pair takes 62 + 120 = 182 units, so signs must be at least that far apart.
vt::Text& sign(vt::GameObject& panel, const char* name, const char* icon, float x) {
  vt::GameObject& picture = vt::Widgets::element(panel, std::string(name) + "icon");
  vt::Widgets::rect(picture).place({0.0f, 0.5f}, {0.0f, 0.5f}, {x, 0.0f}, {58.0f, 58.0f});
  picture.addComponent<vt::Image>(icon).raycastTarget = false;
  vt::Text& text = vt::Widgets::text(panel, name, "", 40.0f);
  vt::Widgets::rect(text.gameObject())
      .place({0.0f, 0.5f}, {0.0f, 0.5f}, {x + 62.0f, 0.0f}, {120.0f, 64.0f});
  text.alignment = vt::Text::Align::Left;
  return text;
}

// Sends a button's clicks to the controller with a fixed action word. The word is captured as a
// bare pointer, so it must outlive the button; the string literals passed below do.
void bind(vt::Button& button, Bodycontroller& body, const char* fuc) {
  // Held as a Ref and tested at each click, rather than captured as a plain reference.
  vt::Ref<Bodycontroller> handler = &body;
  button.onClick.connect(body, [handler, fuc] {
    if (handler) handler->handleSettingClick(fuc);
  });
}

}  // namespace

void VitalsHud::build(vt::GameObject& canvas, vt::GameObject& organs) {
  vt::Engine& engine = vt::Engine::current();
  BodySprites::ensurePainted(engine);
  // Registered only when no template has that name yet, so building again keeps the existing one.
  if (!engine.resources().findTemplate(DefeatPanel::kTemplate)) DefeatPanel::registerWith(engine);

  Bodycontroller& body = canvas.addComponent<Bodycontroller>();
  canvas.addComponent<Diepanelhost>();
  vt::GameObject* thecell = engine.find("thecell");
  body.thecell = thecell;
  // The income cycle's temperature goes through the vital signs (Febrifuge, the speed factor,
  // the fever clock).
  if (Thecelltable* table = thecell ? thecell->getComponent<Thecelltable>() : nullptr) {
    vt::Ref<Bodycontroller> vitals = &body;
    table->ontempreture = [vitals](float celsius) {
      if (vitals) vitals->setStateValue("temperatures", celsius, "normal");
    };
    // The temperature's speed factor reaches every living immune cell.
    vt::Ref<Thecelltable> book = table;
    body.changeImmuneCellSpeed = [book](float rate) {
      if (book) book->changeImmuneCellSpeed(rate);
    };
  }

  // The HUD's top bar shows the two values when it is there; otherwise they get a panel of
  // their own, top left.
  vt::GameObject* state = canvas.findChild("Panel/state/bodystate");
  vt::GameObject* temperature = state ? state->findChild("temperature") : nullptr;
  vt::GameObject* heartbeat = state ? state->findChild("heartbeat") : nullptr;
  // Distance from the top shared by the notice line and the pause button, so the two stay level.
  // The fallback panel ends at 16 + 84 = 100, which leaves a gap of 12.
  float below = 112.0f;
  // Both texts must exist; if just one is found, the two values move together to the separate
  // panel.
  if (temperature && heartbeat) {
    body.temperature_text = temperature->getComponent<vt::Text>();
    body.heartbeat_text = heartbeat->getComponent<vt::Text>();
  } else {
    vt::GameObject& vitals = vt::Widgets::panel(canvas, "vitals");
    vt::Widgets::rect(vitals).place({0.0f, 1.0f}, {0.0f, 1.0f}, {16.0f, -16.0f}, {440.0f, 84.0f});
    body.temperature_text = &sign(vitals, "temperature", BodySprites::kThermoIcon, 14.0f);
    // The first sign ends at 14 + 182 = 196, so 210 leaves a gap of 14; this one ends at 392,
    // within the panel's 440.
    body.heartbeat_text = &sign(vitals, "heartbeat", BodySprites::kHeartIcon, 210.0f);
  }

  // The notice line under the top bar, the life indicator at its left end, the pause button
  // at its right.
  vt::GameObject& line = vt::Widgets::panel(canvas, "noticebox", vt::Color::hex(0x140810, 0.7f));
  // The right inset of 112 leaves room for the pause button, which takes 16 + 84 = 100 from that
  // edge.
  vt::Widgets::rect(line).stretchTop(below, 76.0f, 16.0f, 112.0f);
  vt::Text& notice = vt::Widgets::text(line, "text", "", 38.0f, vt::Color::hex(0xFFE7A8));
  // The life icon is centred at 46 and 64 wide, so it ends at 78; the text starts clear of it at
  // 92.
  vt::Widgets::rect(notice.gameObject()).stretch(92.0f, 4.0f, 20.0f, 4.0f);
  notice.wrap = false;
  line.addComponent<Noticecontroller>().noticebox = &notice;
  vt::GameObject& life = vt::Widgets::element(line, "lifeinfo");
  vt::Widgets::rect(life).place({0.0f, 0.5f}, {0.5f, 0.5f}, {46.0f, 0.0f}, {64.0f, 32.0f});
  life.addComponent<vt::Image>(BodySprites::kLifeIcon).raycastTarget = false;
  body.lifeinfo = &life;

  vt::Button& pause = vt::Widgets::button(canvas, "setting", "II", vt::Color::hex(0x9C2742), 40.0f);
  vt::Widgets::rect(pause.gameObject())
      .place({1.0f, 1.0f}, {1.0f, 1.0f}, {-16.0f, -below}, {84.0f, 76.0f});
  bind(pause, body, "setting");
  vt::GameObject& panel = vt::Widgets::panel(canvas, "settingpanel");
  // Each button takes 60 + 96 = 156 from its own edge, so the height of 340 leaves 28 between
  // them.
  vt::Widgets::rect(panel).sizeDelta = {460.0f, 340.0f};
  vt::Button& resume = vt::Widgets::button(panel, "resume", "", vt::Color::hex(0x2F7A52), 38.0f);
  vt::Widgets::rect(resume.gameObject())
      .place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -60.0f}, {320.0f, 96.0f});
  bind(resume, body, "resume");
  vt::Button& back = vt::Widgets::button(panel, "back", "", vt::Color::hex(0x9C2742), 38.0f);
  vt::Widgets::rect(back.gameObject())
      .place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 60.0f}, {320.0f, 96.0f});
  bind(back, body, "back");
  body.settingpanel = &panel;
  // Relies on Widgets::button giving each button a child named "Text" that carries the vt::Text.
  // Both buttons are made with empty captions, and the controller receives their texts here.
  body.resume = resume.gameObject().findChild("Text")->getComponent<vt::Text>();
  body.back = back.gameObject().findChild("Text")->getComponent<vt::Text>();

  BodyBuilder::wireHud(organs, canvas, line);
}
