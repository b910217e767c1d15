/*
 * Builds the gallery in code: a map of sprites seen by a camera with fog, and a canvas of widgets
 * over it. Registration paints the gallery's sprites at once but puts off the objects until the
 * scene is built. build() then makes sure that the shared battle and immune pictures exist,
 * creates the canvas with its GalleryController, and passes that controller to buildMap and
 * buildInterface. Both fill in its references, and the interface also connects widget events to
 * its methods. From then on the controller, the drifters and the walker do the work.
 */
#include "demos/GalleryScene.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/battle/BattleSprites.h"
#include "content/immune/ImmuneSprites.h"
#include "content/immune/ImmuneTemplates.h"
#include "core/Identifiers.h"
#include "demos/GalleryController.h"
#include "demos/GalleryDrifter.h"
#include "demos/GallerySprites.h"
#include "demos/GalleryWalker.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/FogOfWar.h"
#include "platform/render/FogRevealer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DebugConsole.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"

namespace GalleryScene {
namespace {
using vt::Color;
using vt::GameObject;
namespace W = vt::Widgets;

const Color kPanel = Color::hex(0x140810, 0.72f);
const Color kButton = Color::hex(0x9C2742);
const Color kAccent = Color::hex(0x2E8C8A);

// The gallery shows the battle's own pathogen pictures, coloured from the one palette.
const std::string kStreptococcus =
    BattleSprites::variationPath(Identifiers::lianqiu, Identifiers::common);
const std::string kInfluenza =
    BattleSprites::variationPath(Identifiers::liugan, Identifiers::common);

// The scroll list's entries: each name with the picture of what it names.
struct Entry {
  const char* name;
  std::string sprite;
};

// Pairs display names with sprite paths, the five cells first and then the nine pathogens in their
// common variation. The two groups need separate loops because their paths come from different
// sprite modules.
std::vector<Entry> entries() {
  std::vector<Entry> out;
  const std::array<std::pair<const char*, std::string_view>, 5> cells{{
      {"Macrophage", Identifiers::macrophage},
      {"Natural killer", Identifiers::naturalkiller},
      {"Dendritic cell", Identifiers::dendritic},
      {"B cell", Identifiers::bcellpty},
      {"T cell", Identifiers::tcellpty},
  }};
  for (const auto& [name, type] : cells) {
    out.push_back({name, ImmuneSprites::cellPath(std::string(type))});
  }
  const std::array<std::pair<const char*, std::string_view>, 9> pathogens{{
      {"Streptococcus", Identifiers::lianqiu},
      {"Staphylococcus", Identifiers::putao},
      {"Plague bacillus", Identifiers::shuyi},
      {"Helicobacter", Identifiers::youmen},
      {"Coxsackie virus", Identifiers::kesa},
      {"Hepatitis B virus", Identifiers::yigan},
      {"Rabies virus", Identifiers::kuangquan},
      {"Influenza virus", Identifiers::liugan},
      {"Cancer cell", Identifiers::cancer},
  }};
  for (const auto& [name, type] : pathogens) {
    out.push_back({name, BattleSprites::variationPath(type, Identifiers::common)});
  }
  return out;
}

// Makes a child object at a local position and returns its renderer, through which callers go on
// to set tint, scale, fog hiding or further components. A higher order is drawn over a lower one.
vt::SpriteRenderer& sprite(GameObject& parent, const std::string& name, const char* path,
                           vt::Vec3 at, int order) {
  GameObject& o = vt::Engine::current().createObject(name, &parent);
  o.transform().setLocalPosition(at);
  vt::SpriteRenderer& r = o.addComponent<vt::SpriteRenderer>(path);
  r.sortingOrder = order;
  return r;
}

// Creates the camera and everything in the map, and stores the camera, fog and walker in the
// controller, whose update() and toggleFog() work on them.
void buildMap(GalleryController& controller) {
  vt::Engine& engine = vt::Engine::current();
  GameObject& camera = engine.createObject("Main Camera");
  camera.setTag("MainCamera");
  camera.transform().setLocalPosition({0.0f, 0.0f, -10.0f});
  vt::Camera& cam = camera.addComponent<vt::Camera>();
  // This is half the visible height, so the view spans 16 units at first, inside the 3 to 12 range
  // the controller allows when zooming.
  cam.orthographicSize = 8.0f;
  cam.background = Color::hex(0x3A0A14);
  controller.camera = &cam;
  controller.fog = &camera.addComponent<vt::FogOfWar>();

  GameObject& map = engine.createObject("Map");
  vt::SpriteRenderer& vessels =
      sprite(map, "Vessels", GallerySprites::kVessels, {0.0f, 0.0f, 5.0f}, -10);
  vessels.transform().setLocalScale({1.3f, 1.3f, 1.0f});

  // Two organ fields of rounded cells: lavender above (a brain), salmon below (lungs).
  vt::Random random(5);
  GameObject& cells = engine.createObject("Cells", &map);
  int index = 0;
  for (int row = 0; row < 26; ++row) {
    // Rows climb from -8 to 8 in steps of 0.64. Odd rows shift by 0.37, half a column, which packs
    // the cells like bricks.
    float y = -8.0f + row * 0.64f;
    for (int column = 0; column < 13; ++column) {
      float x = -4.4f + column * 0.74f + (row % 2 ? 0.37f : 0.0f);
      // Leaves a bare band between the two organs: rows 12 and 13, at -0.32 and 0.32, are dropped,
      // while rows 11 and 14, at -0.96 and 0.96, stay. Skipping here uses up neither a name index
      // nor a random draw.
      if (std::abs(y) < 0.9f) continue;
      // The generator has a fixed seed, so the jitter repeats from one build to the next. The
      // pathogens below draw from the same sequence, so adding or removing a draw here moves them
      // as well.
      vt::SpriteRenderer& cell =
          sprite(cells, "cell" + std::to_string(index++), GallerySprites::kCell,
                 {x + random.range(-0.05f, 0.05f), y + random.range(-0.05f, 0.05f), 1.0f}, 0);
      // A fixed pattern marks roughly one cell in 23 as dead, without a random draw. Row 2, column
      // 3 gives 14 + 9 = 23 and is dead; such cells are grey and smaller.
      bool dead = (row * 7 + column * 3) % 23 == 0;
      cell.color =
          dead ? Color::hex(0x6E6468) : (y > 0.0f ? Color::hex(0xC3A6E6) : Color::hex(0xF29A88));
      float size = dead ? 0.7f : 0.95f;
      cell.transform().setLocalScale({size, size, 1.0f});
    }
  }

  GameObject& germs = engine.createObject("Pathogens", &map);
  for (int i = 0; i < 18; ++i) {
    // Alternates the kinds, giving nine of each.
    bool virus = i % 2 == 1;
    vt::SpriteRenderer& g = sprite(germs, virus ? "influenza" : "streptococcus",
                                   (virus ? kInfluenza : kStreptococcus).c_str(),
                                   {random.range(-4.5f, 4.5f), random.range(-8.5f, 8.5f), 0.0f}, 2);
    // Ties the germ's visibility to the fog, so it shows where a revealer has cleared it.
    g.hiddenByFog = true;
    GalleryDrifter& drift = g.gameObject().addComponent<GalleryDrifter>();
    drift.velocity = {random.range(-0.5f, 0.5f), random.range(-0.5f, 0.5f)};
    // The range works out at -20 to 20 degrees per second, so germs turn either way.
    drift.spin = random.range(-0.5f, 0.5f) * 40.0f;
  }

  GameObject& macrophage = engine.createObject("Macrophage", &map);
  macrophage.transform().setLocalPosition({0.6f, -3.2f, -0.5f});
  macrophage.addComponent<vt::SpriteRenderer>(GallerySprites::kMacrophage).sortingOrder = 3;
  // The revealer sits on the object that walks, so the cleared circle travels with it.
  macrophage.addComponent<vt::FogRevealer>().radius = 3.4f;
  controller.walker = &macrophage.addComponent<GalleryWalker>();
  // As a child of the macrophage, the ring follows it without code of its own.
  GameObject& ring = engine.createObject("Radar", &macrophage);
  vt::SpriteRenderer& radar = ring.addComponent<vt::SpriteRenderer>(GallerySprites::kRing);
  radar.color = Color::hex(0xF3E6BE, 0.8f);
  radar.sortingOrder = 3;
  ring.transform().setLocalScale({1.6f, 1.6f, 1.0f});

  // A second, smaller revealer with neither walker nor drifter, so its clearing stays in one
  // place.
  GameObject& scout = engine.createObject("Scout", &map);
  scout.transform().setLocalPosition({-2.6f, 4.6f, -0.5f});
  vt::SpriteRenderer& scoutSprite =
      scout.addComponent<vt::SpriteRenderer>(GallerySprites::kMacrophage);
  scoutSprite.sortingOrder = 3;
  scoutSprite.color = Color::hex(0xE8F4FF);
  scout.transform().setLocalScale({0.7f, 0.7f, 1.0f});
  scout.addComponent<vt::FogRevealer>().radius = 2.4f;
}

// Adds text that stretches across its parent's width with margins of 24, starting fromTop below
// the upper edge. It returns the text so that callers can recolour it or hand it to the
// controller.
vt::Text& label(GameObject& parent, const std::string& name, const std::string& text, float size,
                float fromTop, float height, vt::Text::Align align = vt::Text::Align::Left) {
  vt::Text& t = W::text(parent, name, text, size);
  t.alignment = align;
  W::rect(t.gameObject()).stretchTop(fromTop, height, 24.0f, 24.0f);
  return t;
}

// Places a button of fixed size against the parent's top centre: x is an offset from the middle,
// and fromTop is negated because y grows upwards. At 220 wide, the offsets -240, 0 and 240 used
// below leave gaps of 20.
vt::Button& button(GameObject& parent, const std::string& name, const std::string& text, float x,
                   float fromTop, const Color& color = kButton) {
  vt::Button& b = W::button(parent, name, text, color, 30.0f);
  W::rect(b.gameObject()).place({0.5f, 1.0f}, {0.5f, 1.0f}, {x, -fromTop}, {220.0f, 80.0f});
  return b;
}

// Stacks the panels downwards at hand-computed offsets with gaps of 12: the title ends at 16 + 96
// = 112 and the languages begin at 124. Changing one panel's height therefore means moving those
// below it. The canvas object must already carry a Canvas component.
void buildInterface(GalleryController& controller, GameObject& canvasObject) {
  vt::Canvas& canvas = *canvasObject.getComponent<vt::Canvas>();
  // The controller is a component of this same canvas object, and the handlers here capture it by
  // reference. This one receives the clicked element itself, for the status line.
  canvas.onPointerClick.connect(
      controller, [&controller](GameObject& element) { controller.elementClicked(element); });

  GameObject& title = W::panel(canvasObject, "Title", kPanel);
  W::rect(title).stretchTop(16.0f, 96.0f, 16.0f, 16.0f);
  label(title, "Heading", "Vantorra · widget gallery", 44.0f, 8.0f, 56.0f, vt::Text::Align::Center);
  vt::Text& status = label(title, "Status", "Tap a widget, or the map to move the macrophage",
                           22.0f, 62.0f, 30.0f, vt::Text::Align::Center);
  status.color = Color::hex(0xFFD27A);
  controller.status = &status;

  // The five scripts, each on its own line.
  GameObject& languages = W::panel(canvasObject, "Languages", kPanel);
  W::rect(languages).stretchTop(124.0f, 290.0f, 16.0f, 16.0f);
  const std::array<std::pair<const char*, const char*>, 5> lines = {{
      {"Chinese", "中文：免疫系统正在保卫身体"},
      {"English", "English: the immune system defends the body"},
      {"Russian", "Русский: иммунная система защищает тело"},
      {"Japanese", "日本語：免疫システムが体を守っている"},
      {"Korean", "한국어: 면역 체계가 몸을 지킨다"},
  }};
  for (size_t i = 0; i < lines.size(); ++i) {
    // Lines are 46 apart and 44 high, so the fifth starts at 196 and ends at 240, just above the
    // Extended line at 248.
    label(languages, lines[i].first, lines[i].second, 32.0f, 12.0f + 46.0f * i, 44.0f);
  }
  label(languages, "Extended", "Čeština · Polski: zażółć gęślą jaźń · 39 ℃ · ∞", 26.0f, 248.0f,
        34.0f)
      .color = Color::hex(0xC8F0EC);

  GameObject& buttons = W::panel(canvasObject, "Buttons", kPanel);
  W::rect(buttons).stretchTop(426.0f, 200.0f, 16.0f, 16.0f);
  vt::Button& clickMe = button(buttons, "ClickMe", "Clicks: 0", -240.0f, 14.0f);
  // The caption is found by the child name Text, which has to match the name W::button gives it.
  // The controller keeps it so that clickMe() can rewrite the count.
  controller.clickLabel = clickMe.gameObject().findChild("Text")->getComponent<vt::Text>();
  clickMe.onClick.connect(controller, [&controller] { controller.clickMe(); });
  button(buttons, "ToastButton", "Show toast", 0.0f, 14.0f, kAccent)
      .onClick.connect(controller, [&controller] { controller.showToast(); });
  // The caption starts as fixed text; toggleFog() rewrites it from the fog's state after a press.
  vt::Button& fog = button(buttons, "FogButton", "Fog: on", 240.0f, 14.0f);
  controller.fogLabel = fog.gameObject().findChild("Text")->getComponent<vt::Text>();
  fog.onClick.connect(controller, [&controller] { controller.toggleFog(); });
  button(buttons, "SoundButton", "Play sound", -240.0f, 106.0f, kAccent)
      .onClick.connect(controller, [&controller] { controller.playSound(); });
  vt::Button& music = button(buttons, "MusicButton", "Music: off", 0.0f, 106.0f);
  controller.musicLabel = music.gameObject().findChild("Text")->getComponent<vt::Text>();
  music.onClick.connect(controller, [&controller] { controller.toggleMusic(); });
  button(buttons, "ReloadButton", "Reload", 240.0f, 106.0f, kAccent)
      .onClick.connect(controller, [&controller] { controller.reload(); });

  GameObject& volume = W::panel(canvasObject, "Volume", kPanel);
  W::rect(volume).stretchTop(638.0f, 110.0f, 16.0f, 16.0f);
  vt::Text& volumeText = label(volume, "Label", "", 28.0f, 6.0f, 40.0f);
  controller.volumeLabel = &volumeText;
  // Reading the level from the audio system makes the label and the slider open at the volume in
  // force, not at a default.
  float level = vt::Engine::current().service<vt::AudioSystem>().volume();
  volumeText.text = "Volume " + std::to_string(static_cast<int>(std::lround(level * 100.0f))) + "%";
  vt::Slider& slider = W::slider(volume, "Slider");
  W::rect(slider.gameObject()).stretchTop(58.0f, 34.0f, 40.0f, 40.0f);
  // Positions the slider without raising its change event, since the level has just come from the
  // audio system and needs no writing back.
  slider.setValueWithoutNotify(level);
  slider.onValueChanged.connect(controller,
                                [&controller](float v) { controller.volumeChanged(v); });

  vt::ScrollList& list = W::scrollList(canvasObject, "List");
  W::rect(list.gameObject()).stretchTop(760.0f, 330.0f, 16.0f, 16.0f);
  GameObject& content = *list.content.get();
  const std::vector<Entry> kinds = entries();
  for (int i = 0; i < 24; ++i) {
    std::string name = "Item" + std::to_string(i + 1);
    // The 24 rows cycle through 14 entries, so row 15, where i is 14, shows the macrophage again.
    // The remainder also keeps the index in range if entries are added or removed.
    const Entry& entry = kinds[static_cast<size_t>(i) % kinds.size()];
    vt::Button& item =
        W::button(content, name, std::to_string(i + 1) + ". " + entry.name,
                  i % 2 ? Color::hex(0x5A1A2C, 0.9f) : Color::hex(0x6E2236, 0.9f), 28.0f);
    // At 64 high, 24 rows come to at least 1536, well over the list's 330, which gives it
    // something to scroll.
    W::rect(item.gameObject()).sizeDelta = {0.0f, 64.0f};
    vt::Text& text = *item.gameObject().findChild("Text")->getComponent<vt::Text>();
    text.alignment = vt::Text::Align::Left;
    GameObject& icon = W::element(item.gameObject(), "Icon");
    icon.addComponent<vt::Image>(entry.sprite).preserveAspect = true;
    // Lets a tap on the picture go to the row's button. elementClicked() swaps in the parent's
    // name for Text and Background but not for Icon, so a hit here would show the wrong name.
    icon.getComponent<vt::Image>()->raycastTarget = false;
    // Anchored to the row's right edge and set in by 16, opposite the left-aligned text.
    W::rect(icon).place({1.0f, 0.5f}, {1.0f, 0.5f}, {-16.0f, 0.0f}, {80.0f, 52.0f});
  }

  GameObject& icons = W::panel(canvasObject, "Images", kPanel);
  W::rect(icons).stretchTop(1102.0f, 120.0f, 16.0f, 16.0f);
  const std::array<std::string, 5> pictures = {GallerySprites::kCell, GallerySprites::kMacrophage,
                                               kStreptococcus, kInfluenza, "ui/knob"};
  for (size_t i = 0; i < pictures.size(); ++i) {
    GameObject& image = W::element(icons, std::string("Image") + std::to_string(i + 1));
    vt::Image& picture = image.addComponent<vt::Image>(pictures[i]);
    picture.preserveAspect = true;
    // The cell picture is near white so that it can be tinted; this is the colour of the map's
    // lower organ.
    if (i == 0) picture.color = Color::hex(0xF29A88);
    // Centres run from -260 to 260 in steps of 130, symmetrical about the panel's middle, which
    // leaves 34 between pictures 96 wide.
    W::rect(image).place({0.5f, 0.5f}, {0.5f, 0.5f}, {-260.0f + 130.0f * i, 0.0f}, {96.0f, 96.0f});
  }
}

// The order matters: pictures are painted before the objects that use them, and the controller
// exists before the two builders that fill it in.
void build() {
  vt::Engine& engine = vt::Engine::current();
  BattleSprites::ensurePainted(engine);
  // The immune cells' pictures come with the first battle; the gallery may come first.
  if (!engine.resources().find<vt::Sprite>(ImmuneSprites::kLymph)) {
    ImmuneSprites::paint(engine, &ImmuneTemplates::radarRadius);
  }
  // The controller lives on the canvas object, so it shares the lifetime of the widgets it
  // answers.
  GameObject& canvasObject = W::canvas("Canvas");
  GalleryController& controller = canvasObject.addComponent<GalleryController>();
  buildMap(controller);
  buildInterface(controller, canvasObject);
  engine.createObject("DebugConsole").addComponent<vt::DebugConsole>();
}

}  // namespace

// The sprites are painted straight away, while the scene's objects wait for the callback.
void registerWith(vt::Engine& engine) {
  GallerySprites::registerWith(engine);
  engine.scenes().registerScene(kName, [](vt::Scene&) { build(); });
}

}  // namespace GalleryScene
