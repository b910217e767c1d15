#pragma once

#include <vector>

#include "platform/core/Vec.h"

// The trigger benchmark's scene, shared by the engine and Box2D variants so both run the same
// bodies with the same motion: 700 static organ-cell triggers, 1,200 moving bacteria in
// colonies and 200 moving immune cells, each carrying a radar trigger.
struct TriggerScene {
  struct Mover {
    vt::Vec2 start;
    vt::Vec2 velocity;
  };

  static constexpr float kOrganCellRadius = 0.15f;
  static constexpr float kBacteriumRadius = 0.08f;
  static constexpr float kRadarRadius = 1.2f;
  static constexpr float kMinX = -5.0f, kMaxX = 6.0f, kMinY = -33.0f, kMaxY = 3.0f;
  static constexpr int kSteps = 500;
  static constexpr float kStep = 0.02f;

  std::vector<vt::Vec2> organCells;
  std::vector<Mover> bacteria;
  std::vector<Mover> immuneCells;

  // The same scene every time (fixed seed).
  static const TriggerScene& get();

  // The motion rule applied before every step: keep the velocity, turned back at the edges of
  // the organ area.
  static vt::Vec2 steer(vt::Vec2 position, vt::Vec2 velocity) {
    if ((position.x < kMinX && velocity.x < 0.0f) || (position.x > kMaxX && velocity.x > 0.0f)) {
      velocity.x = -velocity.x;
    }
    if ((position.y < kMinY && velocity.y < 0.0f) || (position.y > kMaxY && velocity.y > 0.0f)) {
      velocity.y = -velocity.y;
    }
    return velocity;
  }
};
