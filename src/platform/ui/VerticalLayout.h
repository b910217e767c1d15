#pragma once

#include "platform/core/Component.h"

namespace vt {

/// Stacks the active children of its object from the top down, each spanning the width (less
/// padding) at its own height (its RectTransform's size delta y), and makes the object as tall
/// as the stack. Arranged whenever the UI is drawn or hit.
class VerticalLayout : public Component {
 public:
  /// Canvas units between children.
  float spacing = 12.0f;
  float paddingTop = 0.0f;
  float paddingBottom = 0.0f;
  float paddingLeft = 0.0f;
  float paddingRight = 0.0f;

  /// Places the children now.
  void arrange();
};

}  // namespace vt
