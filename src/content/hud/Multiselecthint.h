#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

/// The tutorial's multi-select hint: two fingertips kept at opposite corners of a rectangle
/// around the living B cells, where the player's two fingers select them. Without B cells the
/// fingertips stay where they were placed.
class Multiselecthint : public vt::Component {
 public:
  /// The two fingertips (UI elements anchored at the hint's lower left corner).
  std::array<vt::Ref<vt::GameObject>, 2> fingers;

  void update() override;
};
