/*
 * Builds a small overlay canvas and fills it with engine statistics. awake() creates the objects
 * and starts the first time window; update() handles the toggle, counts frames and calls refresh()
 * when the window is over. The numbers therefore change once per window, not on each frame.
 */
#include "platform/ui/DebugConsole.h"

#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"

namespace vt {
namespace {
constexpr int kSortingOrder = 10000;
}  // namespace

void DebugConsole::awake() {
  Engine& engine = Engine::current();
  GameObject& root = engine.createObject("Console", &gameObject());
  root.addComponent<Canvas>().sortingOrder = kSortingOrder;
  GameObject& panel = Widgets::panel(root, "Panel", Color::hex(0x000000, 0.55f));
  // Keeps the panel's image from catching presses meant for what lies beneath it.
  panel.getComponent<Image>()->raycastTarget = false;
  Widgets::rect(panel).place({0.0f, 0.0f}, {0.0f, 0.0f}, {12.0f, 12.0f}, {560.0f, 72.0f});
  Text& text = Widgets::text(panel, "Text", "", 22.0f, Color::hex(0xB8FFB8));
  text.alignment = Text::Align::Left;
  Widgets::rect(text.gameObject()).stretch(16.0f, 4.0f, 16.0f, 4.0f);
  panel_ = &root;
  text_ = &text;
  windowStart_ = engine.time().unscaledTime;
  refresh();
}

void DebugConsole::refresh() {
  Engine& engine = Engine::current();
  size_t objects = engine.scene().liveObjectCount() + engine.persistentScene().liveObjectCount();
  Renderer* renderer = engine.findService<Renderer>();
  int sprites = renderer ? renderer->stats().sprites : 0;
  int calls = renderer ? renderer->stats().drawCalls : 0;
  char line[160];
  std::snprintf(line, sizeof line,
                "FPS %.1f  objects %zu  components %zu\nsprites %d  draw calls %d", fps_, objects,
                engine.behaviourCount(), sprites, calls);
  summary_ = line;
  if (Text* t = text_.get()) t->text = summary_;
}

void DebugConsole::update() {
  Engine& engine = Engine::current();
  if (Input* input = engine.findService<Input>(); input && input->keyPressed(Key::F3)) {
    shown = !shown;
  }
  if (GameObject* panel = panel_.get(); panel && panel->activeSelf() != shown) {
    // Only the child object is switched, not this component's own, so F3 can bring the panel back.
    panel->setActive(shown);
  }
  ++windowFrames_;
  double now = engine.time().unscaledTime;
  if (now - windowStart_ >= refreshSeconds) {
    // Divides by the time that really passed, which may exceed the refresh interval: 30 frames in
    // 0.5 s give 60.
    fps_ = static_cast<float>(windowFrames_ / (now - windowStart_));
    windowFrames_ = 0;
    windowStart_ = now;
    refresh();
  }
}

}  // namespace vt
