#include "content/hud/TutorialHud.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "content/hud/HudSprites.h"
#include "content/hud/Multiselecthint.h"
#include "control/TutorialController.h"
#include "control/TutorialSteps.h"
#include "control/themenus.h"
#include "immune/Immuneselection.h"
#include "platform/core/Engine.h"
#include "platform/render/Painter.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"

namespace {
using vt::Color;
using vt::Painter;
using vt::Vec2;

constexpr const char* kPointerPrefix = "tutorial/pointer";
constexpr const char* kFinger = HudSprites::kFingertip;
constexpr const char* kRing = "tutorial/target";
constexpr float kPointerSize = 96.0f;
// The band of staphylococci of step 16.
constexpr int kBandSize = 6;
constexpr float kBandRadius = 0.35f;

// Painting and lookup both go through here, so the names of the eight arrows cannot drift apart.
std::string pointerPath(int index) { return kPointerPrefix + std::to_string(index); }

// A bold arrow pointing up, turned by `degrees` counter-clockwise, with a dark outline so it
// reads on the organs and on the HUD alike.
void paintPointer(vt::SpriteAtlas& atlas, int index) {
  // Each index adds an eighth of a turn: 0 points up, 1 to the upper left, 2 to the left. For
  // index 2 the tip (0, -52) lands at (12, 64) in the picture, left of its centre (64, 64).
  float radians = static_cast<float>(index) * 45.0f * std::numbers::pi_v<float> / 180.0f;
  atlas.paint(pointerPath(index), 128, 128, 2.0f, [radians](Painter& p) {
    const std::array<Vec2, 7> arrow{Vec2{0.0f, -52.0f}, Vec2{40.0f, -6.0f},  Vec2{15.0f, -6.0f},
                                    Vec2{15.0f, 50.0f}, Vec2{-15.0f, 50.0f}, Vec2{-15.0f, -6.0f},
                                    Vec2{-40.0f, -6.0f}};
    // Scales and turns about the arrow's own origin, then moves it to the picture's centre. The
    // farthest corner, (15, 50), is about 52.2 from the origin and 60.6 at scale 1.16, so even the
    // outline stays within the 64 available at any angle.
    auto turned = [radians](Vec2 v, float scale) {
      // Counter-clockwise on screen, where y points down.
      float c = std::cos(radians), s = std::sin(radians);
      return Vec2{64.0f + scale * (v.x * c + v.y * s), 64.0f + scale * (-v.x * s + v.y * c)};
    };
    std::array<Vec2, 7> outline{}, fill{};
    for (size_t i = 0; i < arrow.size(); ++i) {
      outline[i] = turned(arrow[i], 1.16f);
      fill[i] = turned(arrow[i], 1.0f);
    }
    // The larger dark shape goes down first; the yellow one covers its middle and leaves only the
    // rim.
    p.fillPolygon(outline, Color::hex(0x2A0A18, 0.9f));
    p.fillPolygon(fill, Color::hex(0xFFD34D));
  });
}

void ensurePainted(vt::Engine& engine) {
  vt::SpriteAtlas& atlas = engine.service<vt::SpriteAtlas>();
  if (atlas.find(kRing)) return;
  for (int i = 0; i < 8; ++i) paintPointer(atlas, i);
  // The target ring on the map: two units across, dashed, bright on the dark body.
  atlas.paint(kRing, 256, 256, 128.0f, [](Painter& p) {
    const Vec2 c{128.0f, 128.0f};
    p.radialGradient(c, 124.0f, Color::hex(0xFFD34D, 0.0f), Color::hex(0xFFD34D, 0.25f));
    p.dashedRing(c, 118.0f, 8.0f, 24, 0.6f, Color::hex(0xFFD34D, 0.95f));
    p.ring(c, 70.0f, 5.0f, Color::hex(0xFFFFFF, 0.8f));
  });
}

// Builds the panel with an empty text and stores panel, text and button in the guide.
vt::GameObject& buildDialog(vt::GameObject& root, TutorialController& guide) {
  vt::GameObject& dialog = vt::Widgets::panel(root, "dialogpanel", Color::hex(0x140810, 0.88f));
  // Across the lower screen, clear of the multi-select button on the right.
  vt::Widgets::rect(dialog).place({0.5f, 0.0f}, {0.5f, 0.0f}, {-50.0f, 200.0f}, {620.0f, 200.0f});
  vt::Text& text = vt::Widgets::text(dialog, "dialogtext", "", 28.0f);
  text.alignment = vt::Text::Align::TopLeft;
  // The inset of 64 keeps the text above the button, which takes up 10 + 52 = 62 units from the
  // panel's bottom edge.
  vt::Widgets::rect(text.gameObject()).stretch(22.0f, 64.0f, 22.0f, 16.0f);
  vt::Button& next = vt::Widgets::button(dialog, "nextimg", ">>", Color::hex(0x9C2742), 30.0f);
  vt::Widgets::rect(next.gameObject())
      .place({1.0f, 0.0f}, {1.0f, 0.0f}, {-14.0f, 10.0f}, {120.0f, 52.0f});
  vt::Ref<TutorialController> owner = &guide;
  // The handler holds its own reference to the guide and checks it at each click, so a click after
  // the guide is gone does nothing.
  next.onClick.connect(guide, [owner] {
    if (owner) owner->handleClickOfNext();
  });
  guide.dialogpanel = &dialog;
  guide.dialogtext = &text;
  guide.nextimg = &next.gameObject();
  return dialog;
}

void buildPointer(vt::GameObject& root, TutorialController& guide) {
  vt::GameObject& pointer = vt::Widgets::element(root, "pointer");
  // Anchored at the upper left corner with the pivot in the middle, so a position set later says
  // where the arrow's centre lies from that corner.
  vt::Widgets::rect(pointer).place({0.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f},
                                   {kPointerSize, kPointerSize});
  vt::Image& image = pointer.addComponent<vt::Image>(pointerPath(0));
  image.preserveAspect = true;
  image.raycastTarget = false;
  guide.pointer = &pointer;
  // The place in the table is the direction, in steps of 45 degrees counter-clockwise from up.
  // Code that picks an arrow has to count the same way as `paintPointer`.
  for (int i = 0; i < 8; ++i) guide.pointersprites[static_cast<size_t>(i)] = pointerPath(i);
}

// Two fingertips, on either side of the screen's centre until they find the B cells, then at
// opposite corners around them.
void buildMultiselectHint(vt::GameObject& root, TutorialController& guide) {
  vt::GameObject& hint = vt::Widgets::element(root, "multiselect");
  // `Multiselecthint` computes positions from the screen's lower left corner and anchors the
  // fingertips to that corner of this element, so it must cover the whole canvas.
  vt::Widgets::rect(hint).stretch();
  Multiselecthint& follow = hint.addComponent<Multiselecthint>();
  size_t n = 0;
  for (auto [name, at] :
       std::array<std::pair<const char*, Vec2>, 2>{std::pair{"finger1", Vec2{-170.0f, 170.0f}},
                                                   std::pair{"finger2", Vec2{170.0f, -60.0f}}}) {
    vt::GameObject& finger = vt::Widgets::element(hint, name);
    // The anchor at the centre holds only until `Multiselecthint` finds a B cell; its update then
    // moves the anchors to the lower left corner.
    vt::Widgets::rect(finger).place({0.5f, 0.5f}, {0.5f, 0.5f}, at, {120.0f, 120.0f});
    finger.addComponent<vt::Image>(kFinger).raycastTarget = false;
    // The order matters: slot 0 is sent to the upper left corner around the cells and slot 1 to
    // the lower right, matching the sides they start on.
    follow.fingers[n++] = &finger;
  }
  guide.multiselect = &hint;
}

// One fingertip on empty ground beside the first macrophage: where to long-press at step 12.
void buildLongPressHint(vt::GameObject& root, TutorialController& guide) {
  vt::GameObject& finger = vt::Widgets::element(root, "longpress");
  vt::Widgets::rect(finger).place({0.0f, 0.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {120.0f, 120.0f});
  finger.addComponent<vt::Image>(kFinger).raycastTarget = false;
  // Starts hidden in the lower left corner; only the reference is handed over here, not a place on
  // the map.
  finger.setActive(false);
  guide.longpresshint = &finger;
}

// What the HUD steps point at: the top bar's figures, the notice line, the medicine box, and
// at step 19 the B cell entry's plus.
void aimAtTheHud(TutorialController& guide) {
  guide.pointeraims[1] = "Canvas/Panel/state/bodystate/temperatureicon";
  guide.pointeraims[2] = "Canvas/Panel/state/bodystate/heartbeaticon";
  guide.pointeraims[3] = "Canvas/Panel/state/moneyicon";
  guide.pointeraims[4] = "Canvas/Panel/state/proteinicon";
  guide.pointeraims[5] = "Canvas/noticebox/lifeinfo";
  guide.pointeraims[6] = "Canvas/Panel/medicine";
  guide.pointeraims[TutorialSteps::kRaiseBcells] =
      std::string(themenus::contentpath) + "/Bcell/addmore";
}

// Both rings are objects of the scene and not children of the canvas, so their positions are map
// units.
void buildTargetRing(TutorialController& guide) {
  vt::GameObject& ring = vt::Engine::current().createObject("circlemark");
  ring.transform().setPosition({TutorialHud::kTargetX, TutorialHud::kTargetY, 0.0f});
  // Far above the lymph node's order of 2, so the ring is drawn over it.
  ring.addComponent<vt::SpriteRenderer>(kRing).sortingOrder = 40;
  guide.circlemark = &ring;
  // The ring is two units across; the area step 16 accepts is 0.6.
  vt::GameObject& area = vt::Engine::current().createObject("putaomark");
  area.transform().setPosition(
      {TutorialController::kPutaoCenter.x, TutorialController::kPutaoCenter.y, 0.0f});
  // The picture is 256 / 128 = 2 units wide, and 2 * 0.3 = 0.6.
  area.transform().setLocalScale({0.3f, 0.3f, 1.0f});
  area.addComponent<vt::SpriteRenderer>(kRing).sortingOrder = 40;
  area.setActive(false);
  guide.putaomark = &area;
}
}  // namespace

void TutorialHud::build(vt::GameObject& canvas) {
  ensurePainted(vt::Engine::current());
  HudSprites::ensurePainted(vt::Engine::current());
  TutorialController& guide = canvas.addComponent<TutorialController>();
  vt::GameObject& root = vt::Widgets::element(canvas, "tutorial");
  vt::Widgets::rect(root).stretch();
  buildMultiselectHint(root, guide);
  buildLongPressHint(root, guide);
  buildDialog(root, guide);
  aimAtTheHud(guide);
  buildPointer(root, guide);
  buildTargetRing(guide);
}

void TutorialHud::placeUnits(vt::GameObject& canvas, vt::GameObject* lymph) {
  TutorialController* guide = canvas.getComponent<TutorialController>();
  vt::Engine& engine = vt::Engine::current();
  vt::GameObject* camp = engine.find("thecell");
  // Needs `build` to have run on this canvas and "thecell" to exist; otherwise no unit is placed
  // and the guide is left as it was.
  if (!guide || !camp) return;
  guide->lymph = lymph;
  auto place = [&](const char* name, float x, float y) -> vt::GameObject* {
    const vt::Template* made = engine.resources().findTemplate(name);
    // A template that is not registered yields null, which the guide then receives as its unit.
    if (!made) return nullptr;
    vt::GameObject& cell = engine.instantiate(*made, camp);
    cell.transform().setPosition({x, y, 0.0f});
    // Links the unit to the lymph node by hand, since it is placed here directly and not raised by
    // the node's factory.
    if (Immuneselection* selection = cell.getComponent<Immuneselection>()) {
      selection->setFactory(lymph);
    }
    return &cell;
  };
  guide->firstmacph = place("immune/Macrophages", kMacrophageX, kMacrophageY);
  guide->firstdentri = place("immune/Dendritic", kDendriticX, kDendriticY);
}

void TutorialHud::placeBand(vt::GameObject& antigen) {
  vt::Engine& engine = vt::Engine::current();
  const vt::Template* germ = engine.resources().findTemplate("putao");
  if (!germ) return;
  for (int i = 0; i < kBandSize; ++i) {
    // Steps of 60 degrees, starting to the right of the centre: 0 gives the offset (0.35, 0), 1
    // gives about (0.175, 0.303). The float operand keeps the division from truncating.
    float a = static_cast<float>(i) * 2.0f * std::numbers::pi_v<float> / kBandSize;
    vt::GameObject& one = engine.instantiate(*germ, &antigen);
    one.transform().setPosition({TutorialController::kPutaoCenter.x + kBandRadius * std::cos(a),
                                 TutorialController::kPutaoCenter.y + kBandRadius * std::sin(a),
                                 0.0f});
  }
}

void TutorialHud::fill(vt::Engine& engine, nlohmann::json& report) {
  vt::GameObject* canvas = engine.find("Canvas");
  // Without a canvas or a guide the key is left out altogether, so a reader must not expect it in
  // each report.
  if (const TutorialController* guide =
          canvas ? canvas->getComponent<TutorialController>() : nullptr) {
    report["tutorial_step"] = guide->currentstep;
  }
}
