#pragma once

#include "platform/core/Component.h"

/// On the defeat panel: hides the immune cell panel, ignores touches for its first 5 s, then
/// leads back to the screen the battle was started from.
class Diepanlcontroller : public vt::Component {
 public:
  /// Seconds during which the panel ignores touches.
  static constexpr float kLockSeconds = 5.0f;
  /// Seconds since the panel appeared.
  float loadtime = 0.0f;
  /// Whether a touch now leads back.
  bool enableclick = false;

  /// Hides "thecell" (the immune cell panel and economy display).
  void start() override;
  /// Counts the time until touches are taken.
  void update() override;
  /// After 5 s: the skirmish setup after a skirmish, else the stage list.
  void handleClickOfDiepanel();
};
