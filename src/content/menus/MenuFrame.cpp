/*
 * Recomputes the frame's rect and scale from the canvas on awake and on every update, so it
 * follows a resized window.
 */
#include "content/menus/MenuFrame.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

void MenuFrame::fit() {
  vt::RectTransform* rt = gameObject().getComponent<vt::RectTransform>();
  vt::GameObject* parent = gameObject().parent();
  vt::Canvas* canvas = parent ? parent->getComponent<vt::Canvas>() : nullptr;
  if (!rt || !canvas) return;
  float height = canvas->rect().height;
  if (height <= 0.0f) return;
  // A canvas 590 high gives scale 0.5 and a frame 590 / 0.5 = 1180 high; one 1600 high keeps scale
  // 1 and height 1600.
  float scale = std::min(1.0f, height / minimumHeight);
  rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
  rt->pivot = {0.5f, 0.5f};
  rt->anchoredPosition = {0.0f, 0.0f};
  rt->sizeDelta = {vt::Canvas::kReferenceWidth, height / scale};
  transform().setLocalScale({scale, scale, 1.0f});
}
