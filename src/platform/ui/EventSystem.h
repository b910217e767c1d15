#pragma once

#include <optional>
#include <string_view>

#include "platform/core/EngineSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec.h"

namespace vt {

class Canvas;
class Input;
class PointerHandler;

/// Routes the pointer to the UI, as an engine service that runs right after Input. A press
/// that lands on a raycast target belongs to the UI until released (the game's pointer view
/// does not see it); touches that begin on the UI are kept from the game the same way.
/// Handlers get down, up, click and drag events (see PointerHandler), and the root canvas of
/// the element fires its onPointerClick with the element.
class EventSystem : public EngineSystem {
 public:
  /// Pointer movement in pixels before a press turns into a drag.
  float dragThreshold = 10.0f;

  /// Makes the Input service first and gives it the locator for scripted clicks.
  EventSystem();

  /// The topmost raycast target under screen pixel `position` (origin bottom-left), or null.
  GameObject* raycast(Vec2 position) const;
  /// The centre of the active UI element at scene path `path`, in screen pixels; none when
  /// there is no such element under a canvas.
  std::optional<Vec2> locate(std::string_view path) const;
  /// Whether the current press began on the UI.
  bool pressOnUi() const { return pressActive_; }

  void input() override;

 private:
  static PointerHandler* handlerFor(GameObject* hit, bool drags);
  void press(Input& input);
  void move(Input& input);
  void release(Input& input);

  bool pressActive_ = false;
  Ref<GameObject> hit_;
  Ref<PointerHandler> pressHandler_;
  Ref<PointerHandler> dragHandler_;
  Ref<Canvas> canvas_;
  Vec2 pressPosition_;
  Vec2 lastPosition_;
  bool eligibleForClick_ = false;
  bool dragging_ = false;
};

}  // namespace vt
