/*
 * Sets up a small battle map with six macrophages, using the game's own selection, path and HUD
 * components in place of a full battle. build() paints missing sprites, installs the path grid,
 * and creates the camera, the map layers, the camp with its Thecelltable and the canvas with its
 * controls. The cells come last, because each one registers itself with the camp's table.
 * Behaviour after that belongs to the attached components.
 */
#include "demos/SelectionDemo.h"

#include <array>

#include "content/battle/BattleMap.h"
#include "content/battle/BattleSprites.h"
#include "content/battle/MapControls.h"
#include "content/hud/MapHud.h"
#include "control/Thecelltable.h"
#include "control/Unitpathagent.h"
#include "control/aiselect.h"
#include "core/Identifiers.h"
#include "demos/GallerySprites.h"
#include "immune/Specificcellfunction.h"
#include "platform/core/Engine.h"
#include "platform/path/PathSystem.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Widgets.h"

namespace {
constexpr vt::Vec3 kCameraStart{0.5f, -13.0f, -10.0f};
constexpr float kCameraSize = 6.0f;
// Four cells stand close together near the camera's start and two lie apart from them, which gives
// both a group and single cells to select.
constexpr std::array<vt::Vec2, 6> kCells{vt::Vec2{-1.0f, -13.2f}, vt::Vec2{-0.6f, -12.7f},
                                         vt::Vec2{-0.3f, -13.4f}, vt::Vec2{0.1f, -12.9f},
                                         vt::Vec2{2.4f, -11.0f},  vt::Vec2{2.1f, -15.2f}};

// Assembles one macrophage by hand under the camp, which must already carry a Thecelltable.
void placeMacrophage(vt::GameObject& camp, vt::Vec2 at) {
  vt::Engine& engine = vt::Engine::current();
  vt::GameObject& cell = engine.createObject(std::string(Identifiers::panelmacrophages), &camp);
  cell.setTag(std::string(Identifiers::tagcells));
  cell.transform().setPosition({at.x, at.y, -10.0f});
  cell.transform().setLocalScale({0.45f, 0.45f, 1.0f});
  cell.addComponent<vt::SpriteRenderer>(GallerySprites::kMacrophage).sortingOrder = 10;
  cell.addComponent<Specificcellfunction>(std::string(Identifiers::macrophage));
  // A macrophage's figures: touch radius 0.13, speed 0.5.
  cell.addComponent<vt::Rigidbody2D>().freezeRotation = true;
  cell.addComponent<vt::CircleCollider2D>(0.13f);
  Unitpathagent& agent = cell.addComponent<Unitpathagent>();
  // Matches the collider's radius above, so that path following and physics agree on the cell's
  // size.
  agent.radius = 0.13f;
  agent.maxSpeed = 0.5f;
  // The agent starts with movement switched off, so the cell stays where it was placed until other
  // code enables it.
  agent.canMove = false;
  agent.enableRotation = false;
  cell.addComponent<aiselect>();
  vt::GameObject& ring = engine.createObject("Radar", &cell);
  vt::SpriteRenderer& radar = ring.addComponent<vt::SpriteRenderer>(GallerySprites::kRing);
  radar.color = vt::Color::hex(0xF3E6BE, 0.85f);
  radar.sortingOrder = 11;
  // The ring starts hidden, and its order of 11 puts it just over the cell's 10 once shown.
  radar.visible = false;
  // Done last, so the table receives a cell with its components and ring in place.
  camp.getComponent<Thecelltable>()->AddMoreimmuneCell(&cell);
}

void build() {
  vt::Engine& engine = vt::Engine::current();
  BattleSprites::ensurePainted(engine);
  // One sprite stands for the gallery's whole set, since registerWith() paints them together; if
  // it is found, nothing is painted twice.
  if (!engine.service<vt::SpriteAtlas>().find(GallerySprites::kMacrophage)) {
    GallerySprites::registerWith(engine);
  }
  // The grid takes its extent and walkability from BattleMap, and is in place before the first
  // path agent is created.
  engine.service<vt::PathSystem>().setGrid(vt::PathGrid({BattleMap::minx, BattleMap::miny},
                                                        {BattleMap::maxx, BattleMap::maxy}, 0.25f,
                                                        BattleMap::isWalkable));
  vt::GameObject& camera = engine.createObject("Main Camera");
  camera.setTag("MainCamera");
  camera.transform().setPosition(kCameraStart);
  vt::Camera& view = camera.addComponent<vt::Camera>();
  view.orthographicSize = kCameraSize;
  view.background = vt::Color::hex(0x3A0A14);
  vt::GameObject& map = engine.createObject("map");
  int order = -20;
  for (const char* path : {BattleSprites::kVessels, BattleSprites::kBody}) {
    vt::GameObject& layer = engine.createObject(path, &map);
    layer.transform().setPosition({0.0f, 0.0f, 1.0f});
    // The vessels get -20 and the body -19, so the body covers the vessels and both lie beneath
    // the cells at 10.
    layer.addComponent<vt::SpriteRenderer>(path).sortingOrder = order++;
  }
  vt::GameObject& camp = engine.createObject("thecell");
  camp.addComponent<Thecelltable>();
  vt::GameObject& canvas = vt::Widgets::canvas("Canvas");
  // The controls take both the camera and the canvas, so those two have to be made first.
  MapControls::build(camera, canvas);
  MapHud::build(canvas);
  for (vt::Vec2 at : kCells) placeMacrophage(camp, at);
}
}  // namespace

// Registration stores the builder alone; sprites and grid are prepared when the scene is built.
void SelectionDemo::registerWith(vt::Engine& engine) {
  engine.scenes().registerScene(kName, [](vt::Scene&) { build(); });
}
