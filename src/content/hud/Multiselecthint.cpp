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
  // Upper left and lower right corners, in canvas units from the lower left of the screen.
  const vt::Vec3 corners[2] = {view->worldToScreen({low.x - kAround, high.y + kAround, 0.0f}),
                               view->worldToScreen({high.x + kAround, low.y - kAround, 0.0f})};
  for (size_t i = 0; i < fingers.size(); ++i) {
    vt::GameObject* finger = fingers[i].get();
    vt::RectTransform* rect = finger ? finger->getComponent<vt::RectTransform>() : nullptr;
    if (!rect) continue;
    rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
    rect->anchoredPosition = {std::clamp(corners[i].x / k, kEdge, area.width - kEdge),
                              std::clamp(corners[i].y / k, kEdge, area.height - kEdge)};
  }
}
