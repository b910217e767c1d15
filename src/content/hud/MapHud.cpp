/*
 * Supplies the gesture pieces of the HUD in two ways. The multi-select button and the selection
 * rectangle are registered as templates by `registerWith`, while `build` puts the slider, the
 * count and the dot straight onto a canvas. `build` paints the pictures first, then settles on one
 * `themenus` component, to which the slider's events are wired. Pieces that only show something
 * have their raycast target switched off, so touches go past them.
 */
#include "content/hud/MapHud.h"

#include "content/hud/MapHudSprites.h"
#include "content/hud/Selectioncount.h"
#include "control/DotController.h"
#include "control/themenus.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"

namespace {
// Layout in units of the 750-wide reference, from the bottom-right and bottom edges: the
// button sits at thumb height on the right, the count above it, the slider along the bottom.
constexpr vt::Vec2 kButtonAt{-78.0f, 420.0f};
constexpr float kButtonSize = 112.0f;
// Its centre is 110 units above the button's. The button reaches up to 420 + 56 = 476 and the
// count starts at 530 - 28 = 502, which leaves a gap of 26.
constexpr vt::Vec2 kCountAt{-78.0f, 530.0f};
constexpr vt::Vec2 kCountSize{112.0f, 56.0f};
constexpr vt::Vec2 kSliderAt{0.0f, 150.0f};
constexpr vt::Vec2 kSliderSize{460.0f, 44.0f};
constexpr float kDotSize = 56.0f;

vt::Image& picture(vt::GameObject& object, const char* path) {
  vt::Image& image = object.addComponent<vt::Image>(path);
  image.preserveAspect = true;
  return image;
}

void buildMultiselection(vt::GameObject& root) {
  root.setName("multiselection");
  vt::Widgets::rect(root).place({1.0f, 0.0f}, {0.5f, 0.5f}, kButtonAt, {kButtonSize, kButtonSize});
  picture(root, MapHudSprites::kMultisOff);
  root.addComponent<vt::Button>();
  // The tutorial's hint over the button, its tip on the button's upper part.
  vt::GameObject& pointer = vt::Widgets::element(root, "pointer");
  // Hung from the middle of the button's top edge by its own bottom edge, 30 units down, so 34 of
  // its 64 units stand above the button.
  vt::Widgets::rect(pointer).place({0.5f, 1.0f}, {0.5f, 0.0f}, {0.0f, -30.0f}, {64.0f, 64.0f});
  picture(pointer, MapHudSprites::kPointer).raycastTarget = false;
}

void buildRectangle(vt::GameObject& root) {
  root.setName("mulselect");
  // Starts without any extent. With anchor and pivot both in the lower left corner, a position and
  // a size describe the rectangle directly from there.
  vt::Widgets::rect(root).place({0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  vt::Image& frame = root.addComponent<vt::Image>(MapHudSprites::kRectangle);
  // Sliced keeps the border equally thick at whatever size the rectangle is given.
  frame.type = vt::Image::Type::Sliced;
  // The fingers stay on the map under it.
  frame.raycastTarget = false;
}

// A child that exists is returned with its layout untouched; only a new one is stretched over the
// parent.
vt::GameObject& findOrMake(vt::GameObject& parent, const char* name) {
  if (vt::GameObject* found = parent.findChild(name)) return *found;
  vt::GameObject& made = vt::Widgets::element(parent, name);
  vt::Widgets::rect(made).stretch();
  return made;
}

void buildSlider(vt::GameObject& panel, Gesturewidgets& menus) {
  vt::Slider& slider = vt::Widgets::slider(panel, "Slider", vt::Color::hex(0x7FE8E0));
  vt::Widgets::rect(slider.gameObject()).place({0.5f, 0.0f}, {0.5f, 0.5f}, kSliderAt, kSliderSize);
  vt::Ref<Gesturewidgets> owner = &menus;
  slider.onValueChanged.connect(menus, [owner](float v) { owner->setCameraSize(v); });
  slider.onPress.connect(menus, [owner] { owner->handleMouseDownOfSlideball(); });
  slider.onRelease.connect(menus, [owner] { owner->handleMouseUpOfSlideball(); });
  slider.onDragStart.connect(menus, [owner] { owner->handleSliderDragStart(); });
  slider.onDragEnd.connect(menus, [owner] { owner->handleSliderDragEnd(); });
}

void buildCount(vt::GameObject& panel) {
  vt::GameObject& count = vt::Widgets::panel(panel, "selectioncount");
  vt::Widgets::rect(count).place({1.0f, 0.0f}, {0.5f, 0.5f}, kCountAt, kCountSize);
  count.getComponent<vt::Image>()->raycastTarget = false;
  vt::GameObject& ring = vt::Widgets::element(count, "ring");
  vt::Widgets::rect(ring).place({0.0f, 0.5f}, {0.0f, 0.5f}, {8.0f, 0.0f}, {40.0f, 40.0f});
  picture(ring, MapHudSprites::kCountRing).raycastTarget = false;
  // `Selectioncount` finds this child by the name "Text", so the two must change together.
  vt::Text& text = vt::Widgets::text(count, "Text", "0", 34.0f);
  // The inset of 50 starts the number just past the ring, which ends at 8 + 40 = 48.
  vt::Widgets::rect(text.gameObject()).stretch(50.0f, 4.0f, 8.0f, 4.0f);
  count.addComponent<Selectioncount>();
}

void buildDot(vt::GameObject& canvas) {
  vt::GameObject& dot = vt::Widgets::element(canvas, "dot");
  vt::Widgets::rect(dot).place({0.0f, 0.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {kDotSize, kDotSize});
  picture(dot, MapHudSprites::kDot).raycastTarget = false;
  dot.addComponent<DotController>();
}
}  // namespace

void MapHud::registerWith(vt::Engine& engine) {
  engine.resources().addTemplate("multiselection", {"multiselection", buildMultiselection});
  engine.resources().addTemplate("mulselect", {"mulselect", buildRectangle});
}

void MapHud::build(vt::GameObject& canvas) {
  MapHudSprites::ensurePainted(vt::Engine::current());
  themenus* menus = canvas.getComponent<themenus>();
  // Added only when missing, so the slider drives the same component as the rest of the HUD.
  if (!menus) menus = &canvas.addComponent<themenus>();
  vt::GameObject& panel = findOrMake(canvas, "Panel");
  buildSlider(panel, *menus);
  buildCount(panel);
  buildDot(canvas);
}
