#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class Antigenmind;
namespace vt {
class Animator;
}

/// The natural killer's shot: an animated granule burst aimed at the target. It freezes the
/// first pathogen it touches and kills it 1 / speed rate seconds later; it ends after 2 s in
/// any case. A child of the natural killer.
class Nkillbullet : public vt::Component {
 public:
  /// Seconds before the shot ends on its own.
  static constexpr float lifespan = 2.0f;

  /// Its animation.
  vt::Ref<vt::Animator> anin;
  /// The antigen container and the commander.
  vt::Ref<vt::GameObject> atgmd;
  vt::Ref<Antigenmind> mind;
  /// The cell's speed rate last applied.
  float cacheparentspeedrate = 1.0f;
  /// Speed-rate factor of the freeze (1 / speed rate).
  float freezintime = 1.0f;
  /// The pathogen caught, and its name.
  vt::Ref<vt::GameObject> thegb;
  std::string antiname;
  /// Base freeze time, seconds.
  float normalft = 1.0f;
  /// Its audio piece.
  vt::Ref<vt::GameObject> audio;

  void start() override;
  void update() override;
  void onTriggerEnter2D(vt::Collider2D& other) override;
  /// A pathogen caught but not killed (the shot ended early) is set free again.
  void onDestroy() override;
  /// Kills the caught pathogen if it is still there, then destroys the shot.
  void Die();
  /// Destroys the shot.
  void DestroySelf();

 private:
  bool killed_ = false;
};
