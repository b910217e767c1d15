#pragma once

#include <array>
#include <string_view>

#include "core/Identifiers.h"
#include "platform/core/Component.h"
#include "platform/core/Vec.h"

/// A brain-damage band ("Killer" after a long fever, "Killer2" after a long cardiac arrest):
/// while `startmove` holds it rises through the brain at `speed` map units a second and kills
/// every brain cell whose trigger area it enters. Its object needs a trigger collider on a
/// kinematic body.
class Killercontroller : public vt::Component {
 public:
  /// Where every band starts, below the brain (world position).
  static constexpr vt::Vec3 kStartposition{0.26f, -3.55f, 0.1f};
  /// The speed a band starts with and returns to.
  static constexpr float kSpeed = 0.3f;

  /// Upward speed, map units per second of game time.
  float speed = kSpeed;
  /// The band moves while true.
  bool startmove = false;
  /// The brain tags whose cells the band kills.
  static constexpr std::array<std::string_view, 5> celltypes = Identifiers::braintags;

  /// Rises by `speed` x frame time while `startmove`.
  void update() override;
  /// A brain cell entering the band dies (`lifeController(true, "")`); a dead one is left.
  void onTriggerEnter2D(vt::Collider2D& other) override;
  /// Back to the start position, `speed` 0.3, `startmove` false.
  void stopDamage();
};
