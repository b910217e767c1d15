#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec.h"

namespace vt {

class Rigidbody2D;

/// Holds its object at the position and rotation it had, relative to the connected body, when
/// it was connected. Applied every physics step, after bodies move and before overlaps are
/// found. When the connected body is destroyed the joint lets go.
class FixedJoint2D : public Component {
 public:
  /// Connects to `body`, keeping the current offset from it.
  void connect(Rigidbody2D& body);
  /// Lets go.
  void disconnect() { body_.reset(); }
  /// The connected body, or null.
  Rigidbody2D* connectedBody() const { return body_.get(); }

  /// Places the object at its kept offset from the connected body now (done every step).
  void apply();

 protected:
  void onEnable() final;
  void onDisable() final;

 private:
  friend class PhysicsWorld;
  Ref<Rigidbody2D> body_;
  Vec2 localOffset_;
  float relativeRotation_ = 0.0f;
  int32_t slot_ = -1;
};

}  // namespace vt
