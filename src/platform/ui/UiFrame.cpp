/*
 * Computes where a UI element lands on its canvas by recursing up to the root canvas and composing
 * one frame per level on the way back down. Each frame carries the canvas pointer and the
 * accumulated scale and offset.
 */
#include "platform/ui/UiFrame.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayout.h"

namespace vt {

UiFrame UiFrame::child(const Rect& childRect, Vec2 childScale, Vec2 pivot) const {
  // Scaling about the pivot P: p -> P + s (p - P), then through this frame's map.
  Vec2 p{childRect.x + childRect.width * pivot.x, childRect.y + childRect.height * pivot.y};
  UiFrame out;
  out.rect = childRect;
  out.canvas = canvas;
  out.scale = {scale.x * childScale.x, scale.y * childScale.y};
  Vec2 local{p.x - childScale.x * p.x, p.y - childScale.y * p.y};
  // A pivot at x 100 with child scale 2 gives local -100; under an identity parent, 100 maps to
  // -100 + 2 * 100 = 100, so the pivot stays put.
  out.offset = map(local);
  return out;
}

std::optional<UiFrame> UiFrame::of(const GameObject& object) {
  Canvas* canvas = object.getComponent<Canvas>();
  // A canvas that is not a root is handled like any other element.
  if (canvas && canvas->isRoot()) {
    UiFrame frame;
    frame.rect = canvas->rect();
    frame.canvas = canvas;
    return frame;
  }
  if (!object.parent()) return std::nullopt;
  std::optional<UiFrame> parent = of(*object.parent());
  if (!parent) return std::nullopt;
  // A stacked child's place comes from its parent's layout.
  if (VerticalLayout* layout = object.parent()->getComponent<VerticalLayout>()) layout->arrange();
  const RectTransform* rt = object.getComponent<RectTransform>();
  // Without a RectTransform the element takes its parent's whole rectangle and scales about the
  // centre.
  Rect rect = rt ? rt->rectIn(parent->rect) : parent->rect;
  Vec3 scale = object.transform().localScale();
  Vec2 pivot = rt ? rt->pivot : Vec2{0.5f, 0.5f};
  return parent->child(rect, {scale.x, scale.y}, pivot);
}

}  // namespace vt
