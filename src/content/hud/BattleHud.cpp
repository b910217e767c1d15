#include "content/hud/BattleHud.h"

#include <array>
#include <cstdio>
#include <string>

#include "content/battle/StageBalance.h"
#include "content/hud/Brainview.h"
#include "content/hud/EconomySampler.h"
#include "content/hud/HudSprites.h"
#include "control/Immunepanelcontroller.h"
#include "control/Thecelltable.h"
#include "control/floatbrain.h"
#include "control/themenus.h"
#include "core/Identifiers.h"
#include "medicine/Medieffect.h"
#include "medicine/Medigenerator.h"
#include "medicine/medicine.h"
#include "platform/core/Engine.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/FogOfWar.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"

namespace {
using vt::Color;
using vt::Vec2;

// Colours of the two resources, used by their icons and their figures alike.
constexpr uint32_t kGold = 0xF2C94C;
constexpr uint32_t kTeal = 0x4FD8C8;
// Dark backing shared by the windows; each caller picks the opacity, from 0.72 for the top bar to
// 0.92 for the medicine and immune panels.
constexpr uint32_t kPanel = 0x1E0A14;
// Holds the 84-unit medicine icon with 14 units spare above and below, and the 100-unit name box
// with 6.
constexpr float kRowHeight = 112.0f;
// Canvas units from the top edge to the medicine panel: the top bar, the notice line and the
// pause button beside it stay in sight.
constexpr float kMedicineTop = 196.0f;

// The pivot is the centre, so `position` is the middle of the picture measured from `anchor`. The
// picture takes no raycasts, which lets a tap on it reach the button underneath, as on the
// medicine box.
vt::Image& icon(vt::GameObject& parent, const char* name, const char* sprite, Vec2 anchor,
                Vec2 position, float size) {
  vt::GameObject& object = vt::Widgets::element(parent, name);
  vt::Widgets::rect(object).place(anchor, {0.5f, 0.5f}, position, {size, size});
  vt::Image& image = object.addComponent<vt::Image>();
  image.setSprite(std::string_view(sprite));
  image.preserveAspect = true;
  image.raycastTarget = false;
  return image;
}

// The pivot is the middle of the left edge, so `position` says where the text begins and `size`
// extends to the right. The text starts empty; the caller or the component given the pointer fills
// it.
vt::Text& figure(vt::GameObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size,
                 uint32_t colour, float fontSize) {
  vt::Text& text = vt::Widgets::text(parent, name, "", fontSize, Color::hex(colour));
  text.alignment = vt::Text::Align::Left;
  vt::Widgets::rect(text.gameObject()).place(anchor, {0.0f, 0.5f}, position, size);
  return text;
}

// The medicine row: icon, name and price, minus, dose count, plus, selection mark.
void buildRow(vt::GameObject& row) {
  vt::Widgets::rect(row).sizeDelta = {0.0f, kRowHeight};
  vt::Image& back = row.addComponent<vt::Image>();
  back.setSprite(std::string_view("ui/panel"));
  back.color = Color::hex(0x3A1424, 0.9f);
  Medigenerator& generator = row.addComponent<Medigenerator>();
  generator.currentimgobj =
      &icon(row, "icon", "medicineicon/med_0", {0.0f, 0.5f}, {58.0f, 0.0f}, 84.0f);
  vt::Text& name = vt::Widgets::text(row, "name", "", 27.0f, Color::white());
  name.alignment = vt::Text::Align::Left;
  // From the icon to the minus button, so a wide panel gives the name its width.
  vt::Widgets::rect(name.gameObject()).stretch(112.0f, 4.0f, 310.0f, 4.0f);
  generator.medinameobj = &name;
  vt::Button& less = vt::Widgets::button(row, "less", "\u2212", Color::hex(0x6A2A3C), 44.0f);
  vt::Widgets::rect(less.gameObject())
      .place({1.0f, 0.5f}, {0.5f, 0.5f}, {-262.0f, 0.0f}, {76.0f, 76.0f});
  vt::Text& counts = vt::Widgets::text(row, "counts", "0", 36.0f, Color::white());
  vt::Widgets::rect(counts.gameObject())
      .place({1.0f, 0.5f}, {0.5f, 0.5f}, {-194.0f, 0.0f}, {56.0f, 76.0f});
  generator.currentcounts = &counts;
  vt::Button& more = vt::Widgets::button(row, "addmore", "+", Color::hex(0x2F8A4C), 44.0f);
  vt::Widgets::rect(more.gameObject())
      .place({1.0f, 0.5f}, {0.5f, 0.5f}, {-126.0f, 0.0f}, {76.0f, 76.0f});
  // The mark is the press target itself (the HUD reads the clicked element's name).
  vt::GameObject& select = vt::Widgets::element(row, "select");
  vt::Widgets::rect(select).place({1.0f, 0.5f}, {0.5f, 0.5f}, {-48.0f, 0.0f}, {72.0f, 72.0f});
  vt::Image& mark = select.addComponent<vt::Image>();
  mark.setSprite(std::string_view("medicineicon/medi_false"));
  mark.preserveAspect = true;
  generator.selecticon = &mark;
}

// Returns the window still active, whereas the immune panel and the enlarged brain are switched
// off by their builders.
vt::GameObject& buildMedicinePanel(vt::GameObject& panel, themenus& menus) {
  vt::GameObject& mdc = vt::Widgets::panel(panel, "mdcpanel", Color::hex(kPanel, 0.92f));
  // From the bottom edge up to below the notice line and the pause button beside it.
  vt::Widgets::rect(mdc).stretch(25.0f, 24.0f, 25.0f, kMedicineTop);
  vt::ScrollList& list = vt::Widgets::scrollList(mdc, "list");
  // The margins keep the list clear of the buttons. The use button covers 36 to 132 units from the
  // bottom, under the list's 150; the close button ends 16 + 80 = 96 units from the top, above the
  // list's 100.
  vt::Widgets::rect(list.gameObject()).stretch(20.0f, 150.0f, 20.0f, 100.0f);
  // The tag goes on the scrolling content and not on the window, so a lookup by this tag yields
  // the object inside the list.
  if (vt::GameObject* content = list.content.get())
    content->setTag(std::string(Identifiers::tagmedipanel));
  // Both lambdas copy this reference and test it, so a click does nothing once `menus` is gone.
  vt::Ref<themenus> handler = &menus;
  vt::Button& use = vt::Widgets::button(mdc, "Button", "use", Color::hex(0x2F8A4C), 40.0f);
  vt::Widgets::rect(use.gameObject())
      .place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 36.0f}, {300.0f, 96.0f});
  use.onClick.connect(menus, [handler] {
    if (handler) handler->handleUseButtonClick();
  });
  vt::Button& close = vt::Widgets::button(mdc, "close", "\u00D7", Color::hex(0x9C2742), 48.0f);
  vt::Widgets::rect(close.gameObject())
      .place({1.0f, 1.0f}, {1.0f, 1.0f}, {-16.0f, -16.0f}, {80.0f, 80.0f});
  close.onClick.connect(menus, [handler] {
    if (handler) handler->closeMpanel();
  });
  return mdc;
}

// Frame for the immune cells, used when the panel has no "immunecellpanel" child yet. The close
// button is placed from the controller's own constants, so moving `kCloseX` or `kCloseY` moves it
// too.
vt::GameObject& buildImmunePanel(vt::GameObject& panel, themenus& menus) {
  vt::GameObject& immune = vt::Widgets::panel(panel, "immunecellpanel", Color::hex(kPanel, 0.92f));
  vt::Widgets::rect(immune).place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 20.0f}, {720.0f, 560.0f});
  Immunepanelcontroller& controller = immune.addComponent<Immunepanelcontroller>();
  vt::Button& close = vt::Widgets::button(immune, "close", "\u00D7", Color::hex(0x9C2742), 48.0f);
  vt::Widgets::rect(close.gameObject())
      .place({0.5f, 1.0f}, {0.5f, 0.5f},
             {Immunepanelcontroller::kCloseX, Immunepanelcontroller::kCloseY + 146.0f},
             {80.0f, 80.0f});
  // The controller gets the button's object, while the click itself goes to `themenus` below.
  controller.closeimg = &close.gameObject();
  vt::Ref<themenus> handler = &menus;
  close.onClick.connect(menus, [handler] {
    if (handler) handler->closeGeneratePanel();
  });
  // Hidden last, once the controller and the close button are in place.
  immune.setActive(false);
  return immune;
}

// Money, protein, temperature and heart rate along the top edge, large enough for a phone.
void buildTopBar(vt::GameObject& panel, Thecelltable* table) {
  vt::GameObject& bar = vt::Widgets::panel(panel, "state", Color::hex(kPanel, 0.72f));
  vt::Widgets::rect(bar).stretchTop(0.0f, 96.0f);
  icon(bar, "moneyicon", HudSprites::kCoin, {0.0f, 0.5f}, {40.0f, 0.0f}, 56.0f);
  vt::Text& money =
      figure(bar, "money", {0.0f, 0.5f}, {74.0f, 0.0f}, {150.0f, 70.0f}, kGold, 36.0f);
  icon(bar, "proteinicon", HudSprites::kProtein, {0.0f, 0.5f}, {250.0f, 0.0f}, 56.0f);
  vt::Text& protein =
      figure(bar, "protein", {0.0f, 0.5f}, {284.0f, 0.0f}, {120.0f, 70.0f}, kTeal, 36.0f);
  // The body's state, hidden while the enlarged brain is up.
  vt::GameObject& state = vt::Widgets::element(bar, "bodystate");
  vt::Widgets::rect(state).stretch();
  icon(state, "temperatureicon", HudSprites::kThermometer, {0.0f, 0.5f}, {430.0f, 0.0f}, 52.0f);
  vt::Text& temperature =
      figure(state, "temperature", {0.0f, 0.5f}, {460.0f, 0.0f}, {120.0f, 70.0f}, 0xFFE4DC, 34.0f);
  icon(state, "heartbeaticon", HudSprites::kHeart, {0.0f, 0.5f}, {604.0f, 0.0f}, 50.0f);
  vt::Text& heartbeat =
      figure(state, "heartbeat", {0.0f, 0.5f}, {634.0f, 0.0f}, {110.0f, 70.0f}, 0xFFC8D0, 34.0f);
  // Starting texts, set before the table check so that both figures show something even when there
  // is no table.
  temperature.text = "36.5\u00B0";
  heartbeat.text = "60";
  if (!table) return;
  table->moneytext = &money;
  table->proteintext = &protein;
  // The table sits on "thecell" and the text under the canvas, so the callback cannot count on the
  // text still existing and tests the reference first.
  vt::Ref<vt::Text> shown = &temperature;
  table->ontempreture = [shown](float celsius) {
    if (!shown) return;
    char buffer[16];
    // One decimal and the degree sign: 38.26 becomes "38.3°". `snprintf` cuts off whatever exceeds
    // the 16 bytes, terminator included.
    std::snprintf(buffer, sizeof buffer, "%.1f\u00B0",
                  static_cast<double>(BattleHud::shownTemperature(celsius)));
    shown->text = buffer;
  };
}
// The enlarged brain: a bar per brain function with its living share.
vt::GameObject& buildBigBrain(vt::GameObject& panel) {
  vt::GameObject& big = vt::Widgets::panel(panel, "bigbrain", Color::hex(kPanel, 0.9f));
  // Low on the screen, clear of the brain button that closes it again.
  vt::Widgets::rect(big).place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 180.0f}, {560.0f, 420.0f});
  Brainview& view = big.addComponent<Brainview>();
  icon(big, "brainicon", HudSprites::kBrainButton, {0.5f, 1.0f}, {0.0f, -50.0f}, 72.0f);
  // The index `f` ties name, tint, fill and share together, and `Brainview` uses the same index
  // into the brain's cell lists. Changing the order here alone would put a function's share beside
  // the wrong icon.
  constexpr std::array<const char*, 5> functions{"wordcell", "sportscell", "viewcell", "mindcell",
                                                 "feelingcell"};
  constexpr std::array<uint32_t, 5> tints{0xB8A4EC, 0xA89CE4, 0xC8A8EA, 0xB296DA, 0xD0B6EE};
  for (size_t f = 0; f < functions.size(); ++f) {
    // Rows step down by 58 units from the top edge: -120 for the first, -352 for the fifth, which
    // still fits the 420-unit window.
    float y = -120.0f - 58.0f * static_cast<float>(f);
    std::string sprite = std::string("organcell/") + functions[f];
    icon(big, functions[f], sprite.c_str(), {0.0f, 1.0f}, {50.0f, y}, 44.0f);
    vt::GameObject& track = vt::Widgets::element(big, std::string(functions[f]) + "bar");
    vt::Widgets::rect(track).place({0.0f, 1.0f}, {0.0f, 0.5f}, {90.0f, y}, {340.0f, 28.0f});
    vt::Image& back = track.addComponent<vt::Image>();
    back.color = Color::hex(0x3A1424);
    back.raycastTarget = false;
    vt::GameObject& fill = vt::Widgets::element(track, "fill");
    // The fill covers the whole track, so `Brainview` can show a share through `fillAmount`
    // without resizing anything.
    vt::Widgets::rect(fill).stretch();
    vt::Image& bar = fill.addComponent<vt::Image>();
    bar.color = Color::hex(tints[f]);
    bar.raycastTarget = false;
    view.fills[f] = &bar;
    vt::Text& share =
        figure(big, "share", {0.0f, 1.0f}, {446.0f, y}, {100.0f, 50.0f}, 0xFFFFFF, 30.0f);
    view.shares[f] = &share;
  }
  big.setActive(false);
  return big;
}

// A brain picture beside the head: tapping it opens and closes the enlarged brain.
void buildBrainButton(vt::GameObject& bigbrain, vt::GameObject* bodystate) {
  // Created as an object of the scene and not as a canvas widget, so its position is in map units.
  vt::GameObject& brain = vt::Engine::current().createObject("brain");
  brain.transform().setPosition({BattleHud::kBrainButtonX, BattleHud::kBrainButtonY, 0.0f});
  brain.addComponent<vt::SpriteRenderer>(HudSprites::kBrainButton).sortingOrder = 5;
  // The radius of 1.1 reaches slightly past the picture, which is 2 units across, and makes it
  // easier to hit.
  brain.addComponent<vt::CircleCollider2D>(1.1f).isTrigger = true;
  floatbrain& toggle = brain.addComponent<floatbrain>();
  toggle.thefloatbrain = &bigbrain;
  toggle.thestatecanvas = bodystate;
}
}  // namespace

// Reads the medicine stack from "Canvas" on each call, so the result follows the dose without
// being told. With an active dose 39.2 is shown as 36.5; without one, or when the canvas or stack
// is missing, 39.2 comes back unchanged.
float BattleHud::shownTemperature(float fromhealth) {
  vt::GameObject* canvas = vt::Engine::current().find("Canvas");
  const Medistack* stack = canvas ? canvas->getComponent<Medistack>() : nullptr;
  return stack && stack->isActive(Identifiers::febrifuge) ? kFebrifugeTemperature : fromhealth;
}

// Stores the recipe for a row; `buildRow` does the work on the object the template is applied to.
void BattleHud::registerWith(vt::Engine& engine) {
  engine.resources().addTemplate(
      "Antibiotic", vt::Template{"Antibiotic", [](vt::GameObject& row) { buildRow(row); }});
}

// Call it once per canvas: the panel and `themenus` are reused when present, but the effect,
// sampler and windows are added without such a check.
void BattleHud::build(vt::GameObject& canvas) {
  vt::Engine& engine = vt::Engine::current();
  // Done first because the widgets below name these sprites by path.
  HudSprites::ensurePainted(engine);
  vt::GameObject* thecell = engine.find("thecell");
  Thecelltable* table = thecell ? thecell->getComponent<Thecelltable>() : nullptr;
  // Without "thecell" or its table the HUD is still built, but money, protein and temperature stay
  // unconnected.
  if (table) {
    table->money = StageBalance::startOf(engine.scene().name()).money;
    table->canvas = &canvas;
    table->channel = engine.find("Channel");
  }
  vt::GameObject* camera = engine.find("Main Camera");
  // A fog already on the camera is kept, along with its own colour.
  if (camera && !camera->getComponent<vt::FogOfWar>()) {
    // The fog hides pathogens outside the immune cells' sight; it only dims the body, so the
    // organs stay readable under it.
    camera->addComponent<vt::FogOfWar>().color = vt::Color::hex(0x12040C, 0.5f);
  }

  // "Panel" holds the game's windows; another part of the HUD may have made it already.
  vt::GameObject* holder = canvas.findChild("Panel");
  if (!holder) {
    holder = &vt::Widgets::element(canvas, "Panel");
    vt::Widgets::rect(*holder).stretch();
  }
  vt::GameObject& panel = *holder;
  // One shared `themenus` must hold both panel pointers, since the button handlers call that
  // instance.
  themenus* existing = canvas.getComponent<themenus>();
  themenus& menus = existing ? *existing : canvas.addComponent<themenus>();
  // It has to sit on the canvas itself: the run report looks for the effect and the sampler there.
  canvas.addComponent<Medieffect>();
  canvas.addComponent<EconomySampler>();
  menus.thecell = thecell;
  menus.camera = camera;
  buildTopBar(panel, table);

  vt::GameObject& mdc = buildMedicinePanel(panel, menus);
  menus.mpanel = &mdc;
  // An immune panel made earlier is taken over as it stands, with no new controller or close
  // handler.
  vt::GameObject* immune = panel.findChild("immunecellpanel");
  menus.ipanel = immune ? immune : &buildImmunePanel(panel, menus);
  // Needs `buildTopBar` to have run, as that creates "state/bodystate".
  buildBrainButton(buildBigBrain(panel), panel.findChild("state/bodystate"));

  vt::Button& box = vt::Widgets::button(panel, "medicine", "", Color::hex(0x2A3A4C, 0.9f));
  vt::Widgets::rect(box.gameObject())
      .place({1.0f, 0.0f}, {1.0f, 0.0f}, {-24.0f, 24.0f}, {128.0f, 128.0f});
  icon(box.gameObject(), "boxicon", HudSprites::kMedicineBox, {0.5f, 0.5f}, {0.0f, 0.0f}, 104.0f);
  // The opener lives on the button's own object and is pointed at the same window as
  // `menus.mpanel`.
  medicine& opener = box.gameObject().addComponent<medicine>();
  opener.medicineobj = &mdc;
  vt::Ref<medicine> button = &opener;
  box.onClick.connect(opener, [button] {
    if (button) button->handleClick();
  });
}
