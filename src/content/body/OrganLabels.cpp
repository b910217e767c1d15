/*
 * Builds one text plate per organ and keeps each over its map point as the camera moves. The pins
 * are computed from the organ fields, so moving a field moves its label too. After building, each
 * update projects the pins to the screen, converts them to canvas units and sets the fade from the
 * camera size.
 */
#include "content/body/OrganLabels.h"

#include <algorithm>
#include <string>

#include "content/body/OrganLayout.h"
#include "core/Language.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"

namespace {
// Under the battle canvas (order 0), so the HUD and its windows cover the labels.
constexpr int kCanvasOrder = -1;
constexpr float kFontSize = 22.0f;
constexpr vt::Vec2 kPlateSize{150.0f, 34.0f};
// The gap between an organ field's edge and its label, in map units.
constexpr float kGap = 0.55f;

// Map y grows upwards, so the lower edge is the centre minus the half-axis: for the heart, -8.57 -
// 1.3 - 0.55 = -10.42.
vt::Vec2 below(const OrganLayout::Field& field) {
  return {field.centre.x, field.centre.y - field.radiusy - kGap};
}

vt::Vec2 above(const OrganLayout::Field& field) {
  return {field.centre.x, field.centre.y + field.radiusy + kGap};
}
}  // namespace

// A shared label sits halfway between its two halves and clears the one that reaches further. For
// the lungs x is (-2.02 + 3.1) / 2 = 0.54, and y is the higher top, -3.71, plus the gap, giving
// -3.16.
std::vector<OrganLabels::Pin> OrganLabels::pins() {
  const OrganLayout::Field& left = OrganLayout::leftlung;
  const OrganLayout::Field& right = OrganLayout::rightlung;
  const OrganLayout::Field& leftkidney = OrganLayout::leftkidney;
  const OrganLayout::Field& rightkidney = OrganLayout::rightkidney;
  // The paired organs share one label between their halves; the stomach's sits above it,
  // clear of the kidneys below.
  return {
      {"organ_brain", above(OrganLayout::brain)},
      {"organ_lungs",
       {(left.centre.x + right.centre.x) * 0.5f,
        std::max(left.centre.y + left.radiusy, right.centre.y + right.radiusy) + kGap}},
      {"organ_heart", below(OrganLayout::heart)},
      {"organ_liver", below(OrganLayout::liver)},
      {"organ_stomach", above(OrganLayout::stomach)},
      {"organ_kidneys",
       {(leftkidney.centre.x + rightkidney.centre.x) * 0.5f,
        std::min(leftkidney.centre.y - leftkidney.radiusy,
                 rightkidney.centre.y - rightkidney.radiusy) -
            kGap}},
      {"organ_intestine", below(OrganLayout::intestine)},
  };
}

float OrganLabels::opacityAt(float size) {
  // Linear between the two sizes: at 10 this gives (10 - 7) / (13 - 7) = 0.5. The clamp holds the
  // result at 0 or 1 outside that range.
  return std::clamp((size - hiddensize) / (shownsize - hiddensize), 0.0f, 1.0f);
}

OrganLabels& OrganLabels::build() {
  vt::GameObject& canvas = vt::Widgets::canvas("OrganLabels", kCanvasOrder);
  OrganLabels& labels = canvas.addComponent<OrganLabels>();
  for (const Pin& pin : pins()) {
    std::string name(pin.key);
    vt::GameObject& plate = vt::Widgets::panel(canvas, name, vt::Color::hex(0x1A0610, 0.55f));
    // Anchored to the canvas corner at (0, 0) with a centred pivot, so that update can write a
    // screen point directly as the position.
    vt::Widgets::rect(plate).place({0.0f, 0.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, kPlateSize);
    // A label names the organ under it; presses go through to the map.
    plate.getComponent<vt::Image>()->raycastTarget = false;
    vt::Text& text =
        vt::Widgets::text(plate, "text", Language::getTextTranslate(pin.key), kFontSize);
    vt::Widgets::rect(text.gameObject()).stretch(8.0f, 2.0f, 8.0f, 2.0f);
    text.wrap = false;
    // The key is kept as a view; it outlives the temporary pin list because it points at a string
    // literal.
    labels.labels_.push_back({&plate, &text, pin.key, pin.at});
  }
  // Places and fades the labels at once, so they do not sit in the corner until the next update.
  labels.update();
  return labels;
}

void OrganLabels::update() {
  vt::Camera* camera = vt::Camera::main();
  vt::Canvas* canvas = gameObject().getComponent<vt::Canvas>();
  if (camera == nullptr || canvas == nullptr) return;
  float k = canvas->scaleFactor();
  // The scale is a divisor below, so a canvas without a usable one is skipped for now.
  if (k <= 0.0f) return;
  float opacity = opacityAt(camera->orthographicSize);
  for (const Label& label : labels_) {
    vt::GameObject* plate = label.plate.get();
    vt::Text* text = label.text.get();
    if (plate == nullptr || text == nullptr) continue;
    plate->setActive(opacity > 0.0f);
    vt::Vec3 screen = camera->worldToScreen({label.at.x, label.at.y, 0.0f});
    // Screen pixels become canvas units: at a scale of 2, a pin at pixel 600 is placed at 300.
    vt::Widgets::rect(*plate).anchoredPosition = {screen.x / k, screen.y / k};
    // Computed from the plate's full alpha of 0.55, the value used in build, rather than from its
    // current alpha, so repeated updates do not darken or fade it further.
    if (auto* image = plate->getComponent<vt::Image>()) image->color.a = 0.55f * opacity;
    text->color.a = opacity;
    // The language may change in the pause menu's settings.
    if (opacity > 0.0f) text->text = Language::getTextTranslate(label.key);
  }
}
