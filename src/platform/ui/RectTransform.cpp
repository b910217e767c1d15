/*
 * Turns anchors, pivot, offset and size delta into rectangles. The setters only write these
 * fields; rectIn computes the result on demand, and the static functions get an object's placement
 * from UiFrame.
 */
#include "platform/ui/RectTransform.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/UiFrame.h"

namespace vt {

// For a parent 750 wide at x 0, anchors 0 and 1, size delta -40, offset 10 and pivot 0.5: width
// 710, pivot at 385, left edge 30.
Rect RectTransform::rectIn(const Rect& parent) const {
  Vec2 low{parent.x + parent.width * anchorMin.x, parent.y + parent.height * anchorMin.y};
  Vec2 high{parent.x + parent.width * anchorMax.x, parent.y + parent.height * anchorMax.y};
  Vec2 size{high.x - low.x + sizeDelta.x, high.y - low.y + sizeDelta.y};
  Vec2 reference{low.x + (high.x - low.x) * pivot.x, low.y + (high.y - low.y) * pivot.y};
  Vec2 pivotAt = reference + anchoredPosition;
  return {pivotAt.x - size.x * pivot.x, pivotAt.y - size.y * pivot.y, size.x, size.y};
}

void RectTransform::place(Vec2 anchor, Vec2 pivotPoint, Vec2 position, Vec2 size) {
  anchorMin = anchorMax = anchor;
  pivot = pivotPoint;
  anchoredPosition = position;
  sizeDelta = size;
}

// Uses the current pivot, so set that first. Margins of 30 left and 10 right with pivot 0.5 give
// the size delta -40 and offset 10 worked through at rectIn.
void RectTransform::stretch(float left, float bottom, float right, float top) {
  anchorMin = {0.0f, 0.0f};
  anchorMax = {1.0f, 1.0f};
  sizeDelta = {-(left + right), -(bottom + top)};
  anchoredPosition = {left * (1.0f - pivot.x) - right * pivot.x,
                      bottom * (1.0f - pivot.y) - top * pivot.y};
}

void RectTransform::stretchTop(float fromTop, float height, float left, float right) {
  anchorMin = {0.0f, 1.0f};
  anchorMax = {1.0f, 1.0f};
  // With the pivot on the top edge, a larger height grows downwards.
  pivot = {0.5f, 1.0f};
  sizeDelta = {-(left + right), height};
  anchoredPosition = {left * 0.5f - right * 0.5f, -fromTop};
}

std::optional<Rect> RectTransform::canvasRect(const GameObject& object) {
  std::optional<UiFrame> frame = UiFrame::of(object);
  if (!frame) return std::nullopt;
  return frame->canvasRect();
}

std::optional<Rect> RectTransform::screenRect(const GameObject& object) {
  std::optional<UiFrame> frame = UiFrame::of(object);
  if (!frame) return std::nullopt;
  return frame->canvasRect().scaled(frame->canvas->scaleFactor());
}

}  // namespace vt
