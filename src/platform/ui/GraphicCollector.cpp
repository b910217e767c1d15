/*
 * Flattens canvas trees into one list of graphics with screen-pixel rectangles and clip windows.
 * collect starts each canvas with a frame covering its rectangle, and visit hands frame and clip
 * down the tree. Both are computed afresh on each call, so the list reflects the layout at that
 * moment.
 */
#include "platform/ui/GraphicCollector.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/UiFrame.h"
#include "platform/ui/VerticalLayout.h"

namespace vt::GraphicCollector {
namespace {

void visit(GameObject& object, const UiFrame& frame, std::optional<Rect> clip, float k,
           std::vector<GraphicEntry>& out) {
  Rect pixels = frame.canvasRect().scaled(k);
  for (Graphic* g : object.getComponents<Graphic>()) {
    if (g->enabled()) out.push_back({g, pixels, clip, frame.canvas});
  }
  // The graphics above were added with the outer clip, so a list's own background is not cut by
  // its own window. Nested windows intersect: x 0 to 100 and 50 to 200 leave 50 to 100.
  if (ScrollList* list = object.getComponent<ScrollList>(); list && list->enabled()) {
    clip = clip ? clip->intersect(pixels) : pixels;
  }
  if (VerticalLayout* layout = object.getComponent<VerticalLayout>(); layout && layout->enabled()) {
    // Must come before the loop, which reads the children's rectangles.
    layout->arrange();
  }
  for (GameObject* child : object.children()) {
    if (!child->activeInHierarchy()) continue;
    const RectTransform* rt = child->getComponent<RectTransform>();
    Rect rect = rt ? rt->rectIn(frame.rect) : frame.rect;
    Vec3 scale = child->transform().localScale();
    UiFrame childFrame = frame.child(rect, {scale.x, scale.y}, rt ? rt->pivot : Vec2{0.5f, 0.5f});
    visit(*child, childFrame, clip, k, out);
  }
}

}  // namespace

std::vector<Canvas*> sorted(const std::vector<Canvas*>& canvases) {
  std::vector<Canvas*> order = canvases;
  std::stable_sort(order.begin(), order.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
  });
  return order;
}

void collect(const std::vector<Canvas*>& canvases, std::vector<GraphicEntry>& out) {
  out.clear();
  for (Canvas* canvas : sorted(canvases)) {
    if (!canvas->isActiveAndEnabled()) continue;
    UiFrame frame;
    frame.rect = canvas->rect();
    frame.canvas = canvas;
    visit(canvas->gameObject(), frame, std::nullopt, canvas->scaleFactor(), out);
  }
}

}  // namespace vt::GraphicCollector
