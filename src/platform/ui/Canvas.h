#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Signal.h"

namespace vt {

class GameObject;

/// The root of one screen's UI. It covers the whole screen in canvas units: 750 wide and as
/// tall as the screen's aspect makes it, so k = screen width / 750 pixels per unit, on a portrait
/// screen. A screen wider than that (a tablet, a landscape window) keeps at least
/// `kLeastHeight` units of height and is wider instead, so a portrait layout still fits it and
/// what is anchored to its sides moves apart. Canvases are
/// drawn over the world by `sortingOrder` (higher on top). A canvas under another canvas is an
/// ordinary element of that one.
class Canvas : public Component {
 public:
  /// Width of the reference layout in canvas units.
  static constexpr float kReferenceWidth = 750.0f;
  /// The least height in canvas units: a little under a 9:16 portrait's 1333.
  static constexpr float kLeastHeight = 1300.0f;
  /// Pixels per canvas unit on the current screen.
  static float screenScale();

  /// Drawing order among canvases; higher is drawn later and hit first.
  int sortingOrder = 0;
  /// Every completed click on an element of this canvas, with the element clicked (the topmost
  /// raycast target under the press). Fires whether or not a button handled the click too.
  Signal<GameObject&> onPointerClick;

  /// Pixels per canvas unit (`screenScale`).
  float scaleFactor() const;
  /// The canvas's rectangle in its own units: (0, 0, screen width / k, screen height / k).
  Rect rect() const;
  /// Whether no ancestor carries a canvas.
  bool isRoot() const;

  void onEnable() override;
  void onDisable() override;

 private:
  bool registered_ = false;
};

}  // namespace vt
