#pragma once

#include "platform/core/Component.h"

/// Keeps a menu screen's layout whole on any window: the frame spans the canvas, and when the
/// canvas is shorter than `minimumHeight` (a landscape window) it keeps that height and is
/// scaled down to fit, centred, so nothing overlaps or falls off the screen.
class MenuFrame : public vt::Component {
 public:
  /// The shortest height, in canvas units, that the layout is drawn at without scaling.
  float minimumHeight = 1180.0f;

  /// Fits the frame to the canvas now.
  void fit();
  void awake() override { fit(); }
  void update() override { fit(); }
};
