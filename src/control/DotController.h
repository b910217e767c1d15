#pragma once

#include "platform/core/Component.h"

/// The target dot on the UI image "Canvas/dot": shown for half a second where an order was
/// given; every new order restarts the half second.
class DotController : public vt::Component {
 public:
  /// Seconds the dot stays up after an order.
  static constexpr float showseconds = 0.5f;

  /// The dot is shown.
  bool showcontroll = false;
  /// Seconds shown so far.
  float showtick = 0.0f;

  /// Shows the dot at screen pixel (x, y) and restarts its time.
  void setShowcontroll(float mouseposition_x, float mouseposition_y);
  /// Places the dot at screen pixel (x, y) (canvas units x / k, y / k from the bottom-left).
  void setPosition(float mouseposition_x, float mouseposition_y);
  /// Shows the dot's image exactly while `showcontroll` is set.
  void showSwitcher();

  void start() override;
  void update() override;
};
