/*
 * Moves, wraps, turns and scales its cell on every update.
 */
#include "content/menus/MenuDrifter.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"

void MenuDrifter::update() {
  vt::Engine& engine = vt::Engine::current();
  // Real time: the menus never pause, and a backdrop should not stop with the game.
  float dt = engine.time().unscaledDeltaTime;
  vt::Transform& t = transform();
  vt::Vec3 p = t.localPosition();
  p.x += velocity.x * dt;
  p.y += velocity.y * dt;
  float margin = size;
  // The margin lets a cell drift out of the box before it jumps. Subtracting the full width keeps
  // the overshoot: with halfWidth 19 and size 1, x = 20.5 becomes -19.5.
  if (p.x > halfWidth + margin) p.x -= 2.0f * (halfWidth + margin);
  if (p.x < -halfWidth - margin) p.x += 2.0f * (halfWidth + margin);
  if (p.y > halfHeight + margin) p.y -= 2.0f * (halfHeight + margin);
  if (p.y < -halfHeight - margin) p.y += 2.0f * (halfHeight + margin);
  t.setLocalPosition(p);
  t.setLocalRotation(t.localRotation() + spin * dt);
  // Computed from `size`, not from the current scale, so the 3.5% swing never accumulates.
  float breath =
      size *
      (1.0f + 0.035f * std::sin(static_cast<float>(engine.time().unscaledTime) * 1.3f + phase));
  t.setLocalScale({breath, breath, 1.0f});
}
