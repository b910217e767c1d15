#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vec.h"

class DemoSpawner;

/// Drifts at a random velocity; hides after 1 s, shows again after 2 s, destroyed after 3 s.
class DemoMote : public vt::Component {
 public:
  vt::Vec2 velocity;
  vt::Ref<DemoSpawner> spawner;

  void start() override;
  void update() override;
};
