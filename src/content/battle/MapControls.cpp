/*
 * Creates the long-press circle, invisible at scale zero with its sprite off, and puts the gesture
 * component on the camera with links to the circle and the canvas. It runs once per battle scene,
 * after "thecell" has been created.
 */
#include "content/battle/MapControls.h"

#include "content/hud/MapHudSprites.h"
#include "control/Toucher.h"
#include "control/movemap.h"
#include "platform/core/Engine.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace {
// The circle is drawn over the units and their rings.
constexpr int kCircleOrder = 30;
}  // namespace

void MapControls::build(vt::GameObject& camera, vt::GameObject& canvas) {
  vt::Engine& engine = vt::Engine::current();
  MapHudSprites::ensurePainted(engine);
  vt::GameObject& circle = engine.createObject("Toucher");
  circle.transform().setLocalScale({0.0f, 0.0f, 0.0f});
  vt::SpriteRenderer& sprite = circle.addComponent<vt::SpriteRenderer>(MapHudSprites::kToucher);
  sprite.sortingOrder = kCircleOrder;
  sprite.setEnabled(false);
  // Radius 0.5 matches the sprite's one-unit width at scale 1.
  circle.addComponent<vt::CircleCollider2D>(0.5f).isTrigger = true;
  Toucher& toucher = circle.addComponent<Toucher>();
  toucher.immunemanager = engine.find("thecell");

  movemap& gestures = camera.addComponent<movemap>();
  gestures.toucher = &circle;
  gestures.canvas = &canvas;
}
