#pragma once

#include "control/Gesturewidgets.h"

/// The battle HUD on "Canvas". Here: the widgets of the map gestures (see Gesturewidgets),
/// made when it starts, and the camera's gestures taken from `camera`.
class themenus : public Gesturewidgets {
 public:
  void start() override;
};
