#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace vt {
class Rigidbody2D;
}

/// A minimal stand-alone cell that a press selects and a press elsewhere moves: a press on a
/// collider of an object named like this one selects it; a press that hits nothing moves a
/// selected cell there. On its first selected frame it gets a small upward pull.
class mcell : public vt::Component {
 public:
  /// Selected by a press on it.
  bool isselected = false;
  /// The pull has been given.
  bool mark = false;
  /// Its rigid body, looked up at start.
  vt::Ref<vt::Rigidbody2D> mcellrgd;
  /// The pull, per physics step.
  float traction = 0.1f;

  void start() override;
  void update() override;
};
