#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec.h"

class Antigenmind;
namespace vt {
class Rigidbody2D;
}

/// The B cell's antibody: homes in on its one target at 0.5 × the cell's speed rate, kills it
/// on contact through the commander and ends 0.1 s later; ends at once when its target is gone
/// or inactive, and after 20 s in any case. A child of the cell that fired it.
class Bbullet : public vt::Component {
 public:
  /// Seconds before the projectile ends on its own.
  static constexpr float lifespan = 20.0f;

  /// Not used by the behaviour.
  vt::Ref<vt::Rigidbody2D> rgd;
  /// Current speed, world units per second.
  float speed = 0.5f;
  /// Base speed.
  float STANDARDSPEED = 0.5f;
  /// The target, handed over by the firing cell.
  vt::Ref<vt::GameObject> targets;
  /// A target was handed over.
  bool existedtarget = false;
  /// The antigen container.
  vt::Ref<vt::GameObject> atgmd;
  /// Seconds spent homing.
  float changecirle = 0.0f;
  /// Not used by the behaviour.
  float currentpath = 0.0f;
  vt::Vec3 destination{};
  /// The cell's speed rate last applied.
  float cacheparentspeedrate = 1.0f;
  /// The commander.
  vt::Ref<Antigenmind> mind;
  /// Its audio piece.
  vt::Ref<vt::GameObject> audio;

  Bbullet() = default;

  void start() override;
  void update() override;
  void onTriggerEnter2D(vt::Collider2D& other) override;
  /// Clears the live target's antibody mark, then destroys the projectile.
  void DestroySelf();

 protected:
  /// A projectile of base speed `standard`.
  explicit Bbullet(float standard) : speed(standard), STANDARDSPEED(standard) {}
  /// Kills the target on contact.
  virtual void killTarget(vt::GameObject& target);
  /// Whether `DestroySelf` clears the target's mark.
  virtual bool clearsMark(const vt::GameObject& target) const;
  /// The commander, looked up when unset.
  Antigenmind* commander();
};
