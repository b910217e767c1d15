#pragma once

#include <string>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

// An engine with one root canvas on a screen of the given size, and pointer helpers that feed
// raw events through Input exactly as a backend does (pixels, origin bottom-left).
struct UiScene {
  vt::Engine engine;
  vt::GameObject* canvas = nullptr;

  explicit UiScene(int width = 540, int height = 960) {
    engine.service<vt::Renderer>().setScreenSize(width, height);
    canvas = &vt::Widgets::canvas("Canvas");
  }

  vt::Input& input() { return engine.service<vt::Input>(); }
  void frame() { engine.frame(1.0 / 60.0); }
  void push(vt::InputEvent::Type type, vt::Vec2 at) { input().push(vt::InputEvent(type, at)); }
  void press(vt::Vec2 at) {
    push(vt::InputEvent::Type::PointerMove, at);
    push(vt::InputEvent::Type::PointerDown, at);
    frame();
  }
  void move(vt::Vec2 at) {
    push(vt::InputEvent::Type::PointerMove, at);
    frame();
  }
  void release(vt::Vec2 at) {
    push(vt::InputEvent::Type::PointerUp, at);
    frame();
  }
  void click(vt::Vec2 at) {
    press(at);
    release(at);
  }

  // An element under `parent` at (x, y) from the canvas's bottom-left, in canvas units.
  vt::GameObject& box(vt::GameObject& parent, const std::string& name, vt::Vec2 position,
                      vt::Vec2 size) {
    vt::GameObject& o = vt::Widgets::element(parent, name);
    vt::Widgets::rect(o).place({0.0f, 0.0f}, {0.0f, 0.0f}, position, size);
    return o;
  }
  // Canvas units to screen pixels at this screen's k.
  vt::Vec2 pixels(vt::Vec2 units) const {
    float k = canvas->getComponent<vt::Canvas>()->scaleFactor();
    return units * k;
  }
};
