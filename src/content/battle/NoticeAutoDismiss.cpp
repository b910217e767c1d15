/*
 * Closes an open stage notice by feeding pointer events into the input service, one step per
 * frame. An armed run waits until the panel is active and its animation has ended, pushes
 * PointerDown at the button's centre, and pushes PointerUp at the same point on the next call.
 */
#include "content/battle/NoticeAutoDismiss.h"

#include <optional>

#include "core/Finder.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "stage/StageConfiguation.h"

void NoticeAutoDismiss::afterUpdate(float /*deltaTime*/) {
  if (!armed_) return;
  vt::Engine& engine = vt::Engine::current();
  if (pressing_) {
    engine.service<vt::Input>().push(vt::InputEvent(vt::InputEvent::Type::PointerUp, at_));
    pressing_ = false;
    // With the press in frame N, the release falls in N+1, frames N+2 to N+4 count down, and N+5
    // may press again.
    wait_ = kRetryFrames;
    return;
  }
  if (wait_ > 0) {
    --wait_;
    return;
  }
  vt::GameObject* antigen = Finder::findByPath("antigen");
  StageConfiguation* stage = antigen ? antigen->getComponent<StageConfiguation>() : nullptr;
  vt::GameObject* panel = stage ? stage->stagenotice_panel.get() : nullptr;
  if (!panel || !panel->activeInHierarchy()) return;
  vt::Animator* opening = panel->getComponent<vt::Animator>();
  // Open means the opening animation has played to its end, as a player would see it.
  if (opening && opening->normalizedTime() < 1.0f) return;
  ++presses_;
  vt::GameObject* close = panel->findChild("close");
  vt::EventSystem* events = engine.findService<vt::EventSystem>();
  std::optional<vt::Vec2> centre =
      close && events ? events->locate(close->path()) : std::optional<vt::Vec2>{};
  if (!centre) {
    // This path counts as a press too but sets no wait.
    stage->handleClickOfClose();
    return;
  }
  at_ = *centre;
  engine.service<vt::Input>().push(vt::InputEvent(vt::InputEvent::Type::PointerDown, at_));
  pressing_ = true;
}
