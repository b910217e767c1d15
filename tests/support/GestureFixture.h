#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "content/battle/MapControls.h"
#include "content/hud/MapHud.h"
#include "control/Thecelltable.h"
#include "control/Toucher.h"
#include "control/Unitpathagent.h"
#include "control/aiselect.h"
#include "control/movemap.h"
#include "control/themenus.h"
#include "immune/Specificcellfunction.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/path/PathSystem.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Widgets.h"
#include "support/BattleFixture.h"

// A battle map without organs or pathogens: the camera with its gestures, "thecell", the
// long-press circle and the HUD's gesture widgets, on an open path grid; immune cells are
// placed by hand as minimal objects (kind, path agent, collider, selection, radar ring).
// Input comes from scripts at the pointer level, as a player's would. The screen is the
// default 540 x 960.
class GestureFixture : public BattleFixture {
 public:
  using BattleFixture::engine;
  using BattleFixture::frames;
  using BattleFixture::seconds;

  static constexpr vt::Vec3 kCameraStart{0.5f, -13.0f, -10.0f};
  static constexpr float kCameraSize = 20.0f;

  GestureFixture() {
    MapHud::registerWith(engine);
    engine.scenes().registerScene("Gestures", [](vt::Scene&) {
      vt::Engine& e = vt::Engine::current();
      e.service<vt::PathSystem>().setGrid(
          vt::PathGrid({-20.0f, -40.0f}, {20.0f, 40.0f}, 0.25f, [](vt::Vec2) { return true; }));
      vt::GameObject& camera = e.createObject("Main Camera");
      camera.setTag("MainCamera");
      camera.transform().setPosition(kCameraStart);
      camera.addComponent<vt::Camera>().orthographicSize = kCameraSize;
      e.createObject("thecell").addComponent<Thecelltable>();
      vt::GameObject& canvas = vt::Widgets::canvas("Canvas");
      MapControls::build(camera, canvas);
      MapHud::build(canvas);
    });
    engine.loadSceneNow("Gestures");
  }

  vt::GameObject& camera() { return *engine.find("Main Camera"); }
  movemap& map() { return *camera().getComponent<movemap>(); }
  vt::Camera& view() { return *camera().getComponent<vt::Camera>(); }
  Thecelltable& table() { return *engine.find("thecell")->getComponent<Thecelltable>(); }
  themenus& menus() { return *engine.find("Canvas")->getComponent<themenus>(); }
  Toucher& circle() { return *engine.find("Toucher")->getComponent<Toucher>(); }

  // An immune cell of panel name `panel` at map point (x, y), registered alive.
  vt::GameObject& placeCell(const std::string& panel, float x, float y) {
    std::string type;
    for (const auto& [name, behaviour] : table().typeconvert) {
      if (name == panel) type = behaviour;
    }
    vt::GameObject& cell = engine.createObject(panel, engine.find("thecell"));
    cell.setTag("cells");
    cell.transform().setPosition({x, y, -10.0f});
    cell.addComponent<Specificcellfunction>(type);
    cell.addComponent<vt::Rigidbody2D>().setKinematic(true);
    cell.addComponent<vt::CircleCollider2D>(0.13f);
    Unitpathagent& agent = cell.addComponent<Unitpathagent>();
    agent.maxSpeed = 2.0f;
    agent.canMove = false;
    cell.addComponent<aiselect>();
    vt::GameObject& radar = engine.createObject("Radar", &cell);
    radar.addComponent<vt::SpriteRenderer>().visible = false;
    table().AddMoreimmuneCell(&cell);
    return cell;
  }

  // The screen pixel of map point (x, y) through the camera as it is now.
  vt::Vec2 pixelOf(float x, float y) {
    vt::Vec3 p = view().worldToScreen({x, y, 0.0f});
    return {p.x, p.y};
  }
  static std::string at(vt::Vec2 p) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f %.3f", p.x, p.y);
    return text;
  }

  // Plays `script` (times from now) and runs until `seconds` after now.
  void play(const std::string& script, double seconds) {
    double now = engine.time().unscaledTime;
    std::string shifted;
    size_t cursor = 0;
    while (cursor < script.size()) {
      size_t end = script.find('\n', cursor);
      if (end == std::string::npos) end = script.size();
      std::string line = script.substr(cursor, end - cursor);
      cursor = end + 1;
      if (line.empty()) continue;
      size_t space = line.find(' ');
      double t = std::stod(line.substr(0, space)) + now;
      char stamp[32];
      std::snprintf(stamp, sizeof stamp, "%.6f", t);
      shifted += stamp + line.substr(space) + "\n";
    }
    std::string error;
    std::optional<vt::InputScript> parsed = vt::InputScript::parse(shifted, "test", error);
    ASSERT_TRUE(parsed) << error;
    engine.service<vt::Input>().playScript(std::move(*parsed));
    frames(static_cast<int>(seconds * 60.0 + 0.5));
  }

  static bool selected(const vt::GameObject& cell) {
    return cell.getComponent<aiselect>()->selected;
  }
  static bool ordered(const vt::GameObject& cell) {
    const vt::PathAgent* agent = cell.getComponent<vt::PathAgent>();
    return agent->hasDestination() && agent->canMove;
  }
};
