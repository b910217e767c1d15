#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vec.h"

/// Walks its object towards `target` at `speed` units per second.
class GalleryWalker : public vt::Component {
 public:
  vt::Vec2 target;
  float speed = 3.0f;

  void start() override;
  void update() override;
};
