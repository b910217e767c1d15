#include "content/hud/Multiselecthint.h"

#include <algorithm>

#include "control/Thecelltable.h"
#include "core/Finder.h"
#include "core/Identifiers.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace {
// How far around the cells the fingertips sit (map units), and how far they keep from the
// screen's edges (canvas units).
constexpr float kAround = 0.3f;
constexpr float kEdge = 60.0f;
// Half the least width and height of the rectangle between the tips (canvas units).
constexpr float kSpread = 110.0f;
}  // namespace

void Multiselecthint::update() {
  Thecelltable* camp = Finder::Settctb();
  vt::Camera* view = vt::Camera::main();
  vt::Canvas* canvas = gameObject().getComponentInParent<vt::Canvas>();
  if (!camp || !view || !canvas) return;
  bool any = false;
  vt::Vec3 low{}, high{};
  for (const auto& ref : camp->aliveimcelllist) {
    vt::GameObject* cell = ref.get();
    if (!cell || cell->name() != Identifiers::panelbcell) continue;
    vt::Vec3 p = cell->transform().position();
    low = any ? vt::Vec3{std::min(low.x, p.x), std::min(low.y, p.y), 0.0f} : p;
    high = any ? vt::Vec3{std::max(high.x, p.x), std::max(high.y, p.y), 0.0f} : p;
    any = true;
  }
  if (!any) return;
  float k = canvas->scaleFactor();
  vt::Rect area = canvas->rect();
  // Upper left and lower right corners, in canvas units from the lower left of the screen,
  // spread to a rectangle two fingers can hold however far the map is zoomed out.
  vt::Vec3 a = view->worldToScreen({low.x - kAround, high.y + kAround, 0.0f}) * (1.0f / k);
  vt::Vec3 b = view->worldToScreen({high.x + kAround, low.y - kAround, 0.0f}) * (1.0f / k);
  float cx = (a.x + b.x) * 0.5f, cy = (a.y + b.y) * 0.5f;
  float hx = std::max((b.x - a.x) * 0.5f, kSpread), hy = std::max((a.y - b.y) * 0.5f, kSpread);
  const vt::Vec2 corners[2] = {{cx - hx, cy + hy}, {cx + hx, cy - hy}};
  for (size_t i = 0; i < fingers.size(); ++i) {
    vt::GameObject* finger = fingers[i].get();
    vt::RectTransform* rect = finger ? finger->getComponent<vt::RectTransform>() : nullptr;
    if (!rect) continue;
    rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
    rect->anchoredPosition = {std::clamp(corners[i].x, kEdge, area.width - kEdge),
                              std::clamp(corners[i].y, kEdge, area.height - kEdge)};
  }
}
