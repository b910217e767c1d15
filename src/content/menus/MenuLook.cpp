/*
 * Supplies the building blocks from which the menu scenes are assembled. The backdrop lives in
 * world space, with its own camera and sprites, while the screen, header, buttons and icons are
 * canvas elements. A scene takes the frame from buildScreen, hangs the other elements on it, and
 * uses the returned texts and buttons to set captions and connect clicks.
 */
#include "content/menus/MenuLook.h"

#include <cmath>

#include "content/menus/MenuDrifter.h"
#include "content/menus/MenuFrame.h"
#include "content/menus/MenuSprites.h"
#include "core/AudioEngineController.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"

namespace MenuLook {
namespace W = vt::Widgets;
using vt::Color;
using vt::GameObject;

namespace {
// The drift box covers the widest window the menus meet (16:9 landscape at camera size 10).
constexpr float kHalfWidth = 19.0f;
// At camera size 10 the view reaches y = 10 and, at 16:9, about x = 17.8, so both half sizes lie
// just outside it.
constexpr float kHalfHeight = 11.0f;

// Cells of the backdrop: red blood cells mostly, pale immune cells and organ-hued cells.
const Color kCellTints[] = {Color::hex(0xF6E7D8), Color::hex(0xC3A6E6), Color::hex(0xF29A88),
                            Color::hex(0xE8F4FF), Color::hex(0xF4BA8C)};
}  // namespace

// All random draws come from one seeded generator, so a seed fixes the whole picture; adding or
// moving a draw changes every cell after it.
void buildBackdrop(unsigned seed, int count) {
  vt::Engine& engine = vt::Engine::current();
  GameObject& camera = engine.createObject("Main Camera");
  camera.setTag("MainCamera");
  camera.transform().setLocalPosition({0.0f, 0.0f, -10.0f});
  vt::Camera& view = camera.addComponent<vt::Camera>();
  view.orthographicSize = 10.0f;
  view.background = Color::hex(0x32081A);

  GameObject& backdrop = engine.createObject("Backdrop");
  // Three vessel pictures side by side (the outer two mirrored) cover the widest window.
  for (int side = -1; side <= 1; ++side) {
    GameObject& vessels = engine.createObject("vessels", &backdrop);
    vessels.transform().setLocalPosition({side * 29.0f, 0.0f, 5.0f});
    // The vessel picture is 384 / 16 = 24 units wide, or 29.28 when scaled by 1.22, so a spacing
    // of 29 leaves a slight overlap. Mirroring makes equal edges meet at the seams.
    vessels.transform().setLocalScale({side == 0 ? 1.22f : -1.22f, 1.22f, 1.0f});
    vt::SpriteRenderer& look = vessels.addComponent<vt::SpriteRenderer>(MenuSprites::kVessels);
    look.sortingOrder = -20;
    look.color = Color::hex(0xFFFFFF, 0.55f);
  }

  vt::Random random(seed);
  for (int i = 0; i < count; ++i) {
    // Depth: far cells are small, dim and slow; near ones large and quicker.
    float depth = random.value();
    bool blood = random.value() < 0.62f;
    GameObject& cell = engine.createObject("cell" + std::to_string(i), &backdrop);
    cell.transform().setLocalPosition({(random.value() * 2.0f - 1.0f) * kHalfWidth,
                                       (random.value() * 2.0f - 1.0f) * kHalfHeight, 2.0f - depth});
    vt::SpriteRenderer& look =
        cell.addComponent<vt::SpriteRenderer>(blood ? MenuSprites::kBloodCell : MenuSprites::kBlob);
    // Nearer cells cover farther ones, and all stay above the vessels at -20: depth 0.75 gives 7 -
    // 10 = -3.
    look.sortingOrder = static_cast<int>(depth * 10.0f) - 10;
    // The 5 must match the number of entries in kCellTints.
    Color tint = blood ? Color::white() : kCellTints[i % 5];
    float dim = 0.5f + 0.5f * depth;
    look.color = Color{tint.r * dim, tint.g * dim, tint.b * dim, 0.6f + 0.4f * depth};
    MenuDrifter& drift = cell.addComponent<MenuDrifter>();
    float speed = 0.12f + 0.38f * depth;
    float heading = random.value() * 6.2832f;
    // Vertical motion is flattened and biased towards positive y. The slowest cells never sink: at
    // speed 0.12 the lowest value is 0.08 - 0.072 = 0.008.
    drift.velocity = {std::cos(heading) * speed, std::sin(heading) * speed * 0.6f + 0.08f};
    drift.spin = (random.value() - 0.5f) * 24.0f;
    drift.size = 0.55f + 1.15f * depth;
    // A random phase keeps the cells from breathing in step.
    drift.phase = random.value() * 6.2832f;
    drift.halfWidth = kHalfWidth;
    drift.halfHeight = kHalfHeight;
  }
}

void buildAudio() { AudioEngineController::addToScene(); }

GameObject& buildScreen() {
  GameObject& canvas = W::canvas("Canvas");
  canvas.setTag("Canvas");
  // Must stay a direct child of the canvas: MenuFrame looks for the Canvas on its parent, and
  // scenes reach the canvas through frame.parent().
  GameObject& frame = W::element(canvas, "Frame");
  frame.addComponent<MenuFrame>();
  return frame;
}

// The title starts empty and the button unconnected; the calling scene supplies the text and the
// click handler.
vt::Text& buildHeader(GameObject& frame, vt::Button*& back) {
  GameObject& bar = W::element(frame, "header");
  W::rect(bar).stretchTop(28.0f, 120.0f, 24.0f, 24.0f);
  vt::Button& button = W::button(bar, "back", "", kQuiet);
  W::rect(button.gameObject()).place({0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.0f}, {104.0f, 104.0f});
  icon(button.gameObject(), "icon", MenuSprites::kBack, 64.0f);
  back = &button;
  vt::Text& title = W::text(bar, "title", "", 56.0f, kText);
  // Equal insets keep the title centred on the bar, and 124 clears the 104 wide button by 20.
  W::rect(title.gameObject()).stretch(124.0f, 0.0f, 124.0f, 0.0f);
  title.wrap = false;
  GameObject& rule = W::element(frame, "rule");
  rule.addComponent<vt::Image>("ui/pill").color = Color::hex(0xE0607A, 0.55f);
  W::rect(rule).stretchTop(160.0f, 6.0f, 140.0f, 140.0f);
  return title;
}

vt::Button& menuButton(GameObject& parent, const std::string& name, const char* iconPath,
                       const Color& color, vt::Text*& label) {
  vt::Button& button = W::button(parent, name, "", color, 44.0f);
  GameObject& object = button.gameObject();
  vt::Image& picture = icon(object, "icon", iconPath, 60.0f);
  W::rect(picture.gameObject()).place({0.0f, 0.5f}, {0.5f, 0.5f}, {70.0f, 0.0f}, {60.0f, 60.0f});
  // Relies on W::button creating a child named "Text" even when the caption is empty.
  vt::Text* text = object.findChild("Text")->getComponent<vt::Text>();
  // The icon is centred at 70 and 60 wide, so it ends at 100 and the label begins 20 further on.
  W::rect(text->gameObject()).stretch(120.0f, 8.0f, 40.0f, 8.0f);
  text->color = kText;
  label = text;
  return button;
}

vt::Image& icon(GameObject& parent, const std::string& name, const char* path, float size,
                const Color& color) {
  GameObject& object = W::element(parent, name);
  vt::Image& image = object.addComponent<vt::Image>(path);
  image.color = color;
  image.preserveAspect = true;
  // Icons sit on top of buttons, so touches have to pass through to the button.
  image.raycastTarget = false;
  W::rect(object).sizeDelta = {size, size};
  return image;
}

}  // namespace MenuLook
