#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Vec.h"

namespace vt {

/// A 2D rigid body: the colliders on its object and below it (up to the next body) move with
/// it. Each physics step moves it by its velocity on the axes that are not frozen. A dynamic
/// body is pushed out of solid colliders (no bounce); a kinematic one is never pushed. There is
/// no gravity, mass or drag: the game sets velocities and positions.
class Rigidbody2D : public Component {
 public:
  enum class BodyType : unsigned char { Dynamic, Kinematic };

  /// Dynamic or kinematic; may change at any time.
  BodyType bodyType = BodyType::Dynamic;
  /// World units per second, applied every physics step.
  Vec2 velocity;
  /// Degrees per second about z, applied every physics step unless rotation is frozen.
  float angularVelocity = 0.0f;
  /// Constraints: a frozen axis is neither moved by velocity nor pushed.
  bool freezePositionX = false;
  bool freezePositionY = false;
  bool freezeRotation = false;

  /// The kinematic flag: a kinematic body moves by its velocity only and is never pushed.
  bool isKinematic() const { return bodyType == BodyType::Kinematic; }
  /// Sets the kinematic flag (false: dynamic).
  void setKinematic(bool kinematic) {
    bodyType = kinematic ? BodyType::Kinematic : BodyType::Dynamic;
  }
  /// Freezes or frees both position axes.
  void freezePosition(bool frozen) { freezePositionX = freezePositionY = frozen; }
  /// Frees every axis and the rotation.
  void clearConstraints() { freezePositionX = freezePositionY = freezeRotation = false; }
  /// Both position axes frozen.
  bool positionFrozen() const { return freezePositionX && freezePositionY; }

  /// World position of the body's object (x, y).
  Vec2 position() const;
  /// Moves the object to the world point (x, y), keeping its z; constraints do not apply.
  void setPosition(Vec2 position);
  /// Moves the object by `delta` world units on the axes that are not frozen.
  void translate(Vec2 delta);

 protected:
  void onEnable() final;
  void onDisable() final;

 private:
  friend class PhysicsWorld;
  int32_t slot_ = -1;
};

}  // namespace vt
