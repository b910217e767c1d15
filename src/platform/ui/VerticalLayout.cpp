#include "platform/ui/VerticalLayout.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace vt {

void VerticalLayout::arrange() {
  float y = paddingTop;
  bool first = true;
  for (GameObject* child : gameObject().children()) {
    if (!child->activeSelf()) continue;
    RectTransform* rt = child->getComponent<RectTransform>();
    if (!rt) continue;
    if (!first) y += spacing;
    first = false;
    float height = rt->sizeDelta.y;
    rt->stretchTop(y, height, paddingLeft, paddingRight);
    y += height;
  }
  if (RectTransform* own = gameObject().getComponent<RectTransform>()) {
    // Height of the stack; a stretched parent span is cancelled so the size is exact.
    own->sizeDelta.y = y + paddingBottom;
    own->anchorMax.y = own->anchorMin.y;
  }
}

}  // namespace vt
