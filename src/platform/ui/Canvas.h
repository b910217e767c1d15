#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Signal.h"

namespace vt {

class GameObject;

/// The root of one screen's UI. It covers the whole screen in canvas units: 750 wide and as
/// tall as the screen's aspect makes it, so k = screen width / 750 pixels per unit. Canvases are
/// drawn over the world by `sortingOrder` (higher on top). A canvas under another canvas is an
/// ordinary element of that one.
class Canvas : public Component {
 public:
  /// Width of the reference layout in canvas units.
  static constexpr float kReferenceWidth = 750.0f;

  /// Drawing order among canvases; higher is drawn later and hit first.
  int sortingOrder = 0;
  /// Every completed click on an element of this canvas, with the element clicked (the topmost
  /// raycast target under the press). Fires whether or not a button handled the click too.
  Signal<GameObject&> onPointerClick;

  /// Pixels per canvas unit (screen width / 750).
  float scaleFactor() const;
  /// The canvas's rectangle in its own units: (0, 0, 750, screen height / k).
  Rect rect() const;
  /// Whether no ancestor carries a canvas.
  bool isRoot() const;

  void onEnable() override;
  void onDisable() override;

 private:
  bool registered_ = false;
};

}  // namespace vt
