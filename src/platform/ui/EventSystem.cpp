/*
 * Routes pointer input to UI elements as press, drag and click events. input() runs press(),
 * move() and release() in that order, and the three share the state of one press: the element hit,
 * its handlers, its root canvas and the positions. raycast() finds the topmost target, and
 * handlerFor() climbs from it to a component willing to take the event. Touches that begin on the
 * UI are captured separately.
 */
#include "platform/ui/EventSystem.h"

#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicCollector.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"

namespace vt {

EventSystem::EventSystem() : EngineSystem({FramePhase::Input, FrameRank::kEventSystem}) {
  Engine& engine = Engine::current();
  // The standard set makes Input first; scripts find UI elements through this locator.
  Input& input = engine.service<Input>();
  input.setElementLocator([this](std::string_view path) { return locate(path); });
}

GameObject* EventSystem::raycast(Vec2 position) const {
  Renderer* renderer = Engine::current().findService<Renderer>();
  if (!renderer) return nullptr;
  std::vector<GraphicEntry> entries;
  GraphicCollector::collect(renderer->canvases(), entries);
  // Walks backwards because later entries are drawn on top, so the first match is what the user
  // sees.
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    if (!it->graphic->raycastTarget) continue;
    // Parts cut off by a clip rectangle cannot be hit.
    if (it->clip && !it->clip->contains(position)) continue;
    if (it->rect.contains(position)) return &it->graphic->gameObject();
  }
  return nullptr;
}

std::optional<Vec2> EventSystem::locate(std::string_view path) const {
  GameObject* object = Engine::current().find(path);
  if (!object) return std::nullopt;
  std::optional<Rect> rect = RectTransform::screenRect(*object);
  if (!rect) return std::nullopt;
  return rect->center();
}

// The nearest enabled taker wins, starting at the hit object itself. Presses and drags are looked
// up separately, so a button inside a scrolling list can take the press while the list takes the
// drag.
PointerHandler* EventSystem::handlerFor(GameObject* hit, bool drags) {
  for (GameObject* o = hit; o; o = o->parent()) {
    for (PointerHandler* h : o->getComponents<PointerHandler>()) {
      if (!h->isActiveAndEnabled()) continue;
      if (drags ? h->takesDrags() : h->takesPresses()) return h;
    }
  }
  return nullptr;
}

void EventSystem::press(Input& input) {
  const PointerState& pointer = input.rawPointer();
  GameObject* hit = raycast(pointer.position);
  pressActive_ = hit != nullptr;
  hit_ = hit;
  pressHandler_ = handlerFor(hit, false);
  dragHandler_ = handlerFor(hit, true);
  canvas_ = nullptr;
  for (GameObject* o = hit; o; o = o->parent()) {
    // Nested canvases are passed over; the root canvas is the one that reports the click.
    if (Canvas* c = o->getComponent<Canvas>(); c && c->isRoot()) canvas_ = c;
  }
  pressPosition_ = lastPosition_ = pointer.position;
  eligibleForClick_ = true;
  dragging_ = false;
  if (!hit) return;
  input.capturePointer();
  PointerEvent event{pointer.position, pressPosition_, {}, hit};
  if (PointerHandler* h = pressHandler_.get()) h->onPointerDown(event);
}

void EventSystem::move(Input& input) {
  const PointerState& pointer = input.rawPointer();
  Vec2 delta = pointer.position - lastPosition_;
  if (delta == Vec2{}) return;
  PointerEvent event{pointer.position, pressPosition_, delta, hit_.get()};
  PointerHandler* drag = dragHandler_.get();
  // The distance is measured from where the press began, not from the last frame, so a slow
  // movement still adds up to a drag.
  if (!dragging_ && drag &&
      (drag->dragsAtOnce() || (pointer.position - pressPosition_).length() >= dragThreshold)) {
    dragging_ = true;
    drag->onBeginDrag(event);
    PointerHandler* pressed = pressHandler_.get();
    if (pressed && pressed != drag) {
      // The drag takes over: the press ends without a click.
      pressed->onPointerUp(event);
      pressHandler_.reset();
      eligibleForClick_ = false;
    }
    if (pressed != drag) eligibleForClick_ = false;
  }
  // The movement that starts a drag is also delivered as its first onDrag().
  if (dragging_ && drag) drag->onDrag(event);
  lastPosition_ = pointer.position;
}

void EventSystem::release(Input& input) {
  const PointerState& pointer = input.rawPointer();
  GameObject* pressed = hit_.get();
  PointerEvent event{pointer.position, pressPosition_, pointer.position - lastPosition_, pressed};
  PointerHandler* handler = pressHandler_.get();
  // Up comes before click, so a Button is no longer pressed when its onClick fires.
  if (handler) handler->onPointerUp(event);
  if (eligibleForClick_ && !dragging_ && pressed) {
    // The release must land on the same handler to click it. Moving from a button's label to its
    // background still counts, as both lead to that button.
    GameObject* now = raycast(pointer.position);
    if (handler && handlerFor(now, false) == handler) handler->onPointerClick(event);
    bool sameElement = now == pressed || (handler && handlerFor(now, false) == handler);
    // The handler may have destroyed the element; the handle tells.
    if (sameElement && hit_) {
      if (Canvas* canvas = canvas_.get()) canvas->onPointerClick.emit(*hit_.get());
    }
  }
  if (dragging_) {
    if (PointerHandler* drag = dragHandler_.get()) drag->onEndDrag(event);
  }
  pressActive_ = false;
  dragging_ = false;
  hit_.reset();
  pressHandler_.reset();
  dragHandler_.reset();
  canvas_.reset();
}

void EventSystem::input() {
  Engine& engine = Engine::current();
  Input& input = engine.service<Input>();
  const PointerState& pointer = input.rawPointer();
  // All three steps can run in one frame, so a tap pressed and released between two frames still
  // clicks. Moving before releasing lets the last movement turn the press into a drag.
  if (pointer.pressed) press(input);
  if (pressActive_ && (pointer.held || pointer.released)) move(input);
  if (pressActive_ && pointer.released) release(input);
  if (!pointer.held && !pointer.released) pressActive_ = false;

  const std::vector<TouchState>& touches = input.rawTouches();
  for (size_t i = 0; i < touches.size(); ++i) {
    // Tested once, when the touch begins and by its starting point, so a touch that later slides
    // onto the UI is not captured here.
    if (touches[i].began && !touches[i].captured && raycast(touches[i].start)) {
      input.captureTouch(i);
    }
  }
}

}  // namespace vt
