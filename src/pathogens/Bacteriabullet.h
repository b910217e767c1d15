#pragma once

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec.h"

/// What the four bacterial projectiles share: a shot that flies in a random direction at 0.6
/// units per second for five seconds and kills the first suitable cell it touches (an organ
/// cell of the firing bacterium's home organs, or of the organ it targets as "aooc", or any
/// immune cell). Not pooled: destroyed on its kill or when its time is up.
class Bacteriabullet : public vt::Component {
 public:
  /// World units per second; z is 0.
  vt::Vec3 velocity{};
  /// The bacterium that fired it; set by the bacterium right after instantiation.
  vt::Ref<vt::GameObject> gun;

  /// Flight speed (world units per second) and lifetime (seconds).
  static constexpr float speed = 0.6f;
  static constexpr float lifetime = 5.0f;

  /// Leaves the firing bacterium for the antigen container (keeping its world position) and
  /// picks its velocity.
  void start() override;
  /// Flies by `velocity` × frame time.
  void update() override;
  /// The hit test.
  void onTriggerEnter2D(vt::Collider2D& other) override;

  /// Picks the velocity and schedules `Die` in five seconds.
  void initSpeed();
  /// Destroys the projectile's object.
  void Die();

  /// The leading run of ASCII letters of `name` ("heartcell" for "heartcell12"); "" when the
  /// name starts with anything else.
  static std::string_view leadingLetters(std::string_view name);

 protected:
  Bacteriabullet() = default;
  /// Whether `other`'s name or tag shows one of the firing bacterium's home organs.
  virtual bool homeOrganMatch(const vt::GameObject& other) const = 0;

 private:
  bool aoocMatch(const vt::GameObject& other) const;
};
