#pragma once

#include "platform/core/Component.h"

/// Spawns a mote every half second under its own object and counts what happens to them.
class DemoSpawner : public vt::Component {
 public:
  int spawned = 0;
  int destroyed = 0;
  int maxAlive = 0;

  void start() override;
  void update() override;

 private:
  void spawn();
};
