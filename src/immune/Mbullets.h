#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class Antigenmind;
namespace vt {
class Animator;
}

/// The macrophage's tentacle: an animated pseudopod aimed at the target. It holds the first
/// free pathogen it touches at its tip while it draws back, and kills it when its animation
/// signals that it has drawn back (`handleAntennaReturnsfalse`); it ends 0.2 s after that, or
/// after 3 s, when a pathogen still held goes free. A child of the macrophage.
class Mbullets : public vt::Component {
 public:
  /// Length of the tentacle sprite at local scale 1, in units of 0.2 world units.
  static constexpr float tiplength = 1.3986f;
  /// Seconds before the tentacle ends on its own.
  static constexpr float releasetime = 3.0f;

  /// The tentacle's animation.
  vt::Ref<vt::Animator> anin;
  /// The cell's speed rate last applied to the animation.
  float cacheparentspeedrate = 1.0f;
  /// The pathogen held; none until one is grabbed.
  vt::Ref<vt::GameObject> thegb;
  /// The antigen container.
  vt::Ref<vt::GameObject> atgmd;
  /// The kill has begun.
  bool haskilloption = false;
  /// Not used.
  int crabid = 0;
  /// Its audio piece.
  vt::Ref<vt::GameObject> audio;
  /// The commander.
  vt::Ref<Antigenmind> mind;

  void start() override;
  void update() override;
  void onTriggerEnter2D(vt::Collider2D& other) override;
  void onAnimationEvent(std::string_view function, float parameter) override;
  /// A pathogen still held goes free (collider on, macrophage mark cleared).
  void onDestroy() override;

  /// The animation has drawn back: kill what is held, end in 0.2 s.
  void handleAntennaReturnsfalse();
  /// Kills the pathogen held through the commander.
  void killerAnti();
  /// Destroys the tentacle.
  void lateReleaseConstrain();
  /// World position of the tentacle's tip (z 0).
  vt::Vec3 tip() const;
};
